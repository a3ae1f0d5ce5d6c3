#pragma once
// Shows and hides another object on request (a button's click, a trigger), hidden from the
// start unless told otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace VOXA {

class SceneObjectToggler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    bool deactivateOnStart = true;

    void Start() override;
    // Flips the target's own active state.
    void Toggle();
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
