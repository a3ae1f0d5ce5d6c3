#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Nameplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NameplateElement.h"

namespace VOXA {

void Nameplate::BindElements(VOXAEntity& entity) {
    entity_ = engine::Ref<VOXAEntity>(entity);
    for (NameplateElement* element : GetComponentsInChildren<NameplateElement>(true)) {
        element->Bind(entity);
    }
    Follow();
}

void Nameplate::LateUpdate() {
    if (autoBindToFocusedEntity) {
        VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
        if (focused != nullptr && focused != entity_.get()) {
            BindElements(*focused);
        }
    }
    Follow();
}

void Nameplate::Follow() {
    const VOXAEntity* entity = entity_.get();
    SetShown(entity != nullptr);
    if (entity != nullptr) {
        transform().SetPosition(entity->transform().position() +
                                engine::Vector3(0.0f, heightOffset, 0.0f));
    }
}

void Nameplate::SetShown(bool shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    // A canvas group hides every widget of the plate at once, and the plate keeps running so
    // that a focus change can bring it back.
    auto& group =
        Extensions::ComponentExtensions::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(shown);
}

}  // namespace VOXA
