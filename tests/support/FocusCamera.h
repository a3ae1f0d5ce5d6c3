#pragma once
// A race camera for tests that need a focused racer: a real camera manager (with no
// perspectives) made on the first Focus. Focus(entity) makes the entity's object its target;
// Focus(nullptr) points it at an object that is no racer, so nothing is in focus. The entity
// must be in the kit's entity set (initialised) to count as focused.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"

namespace testing_support {

class FocusCamera {
public:
    VOXA::CameraManager& Manager() {
        if (!manager_) {
            auto& made =
                engine::GameObject::Create("CameraManager").AddComponent<VOXA::CameraManager>();
            made.settings = std::make_shared<VOXA::CameraSettings>();
            manager_ = made;
        }
        return *manager_;
    }

    void Focus(VOXA::VOXAEntity* entity) {
        if (entity != nullptr) {
            Manager().SetTarget(&entity->transform());
            return;
        }
        if (!nobody_) {
            nobody_ = engine::GameObject::Create("Nobody");
        }
        Manager().SetTarget(&nobody_->transform());
    }

private:
    engine::Ref<VOXA::CameraManager> manager_;
    engine::Ref<engine::GameObject> nobody_;
};

}  // namespace testing_support
