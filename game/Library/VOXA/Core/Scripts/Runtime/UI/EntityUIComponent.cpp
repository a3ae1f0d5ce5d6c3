/*
 * Connects a widget to its controller and its racer. Awake finds the controller, takes over its
 * racer and then registers; from then on the controller drives UpdateUI, and Update here steps the
 * widget only if no controller was found.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"

namespace VOXA {

void EntityUIComponent::SetEntity(VOXAEntity* entity) {
    entity_ = entity ? engine::Ref<VOXAEntity>(*entity) : engine::Ref<VOXAEntity>();
}

void EntityUIComponent::Awake() {
    EntityUIController* controller = GetComponentInParent<EntityUIController>(true);
    if (controller == nullptr) {
        return;
    }
    controller_ = engine::Ref<EntityUIController>(*controller);
    // A racer set before waking is kept. Otherwise Bind runs the subclass's Refresh from inside
    // Awake, so Refresh must work before the subclass's own waking steps have run.
    if (!entity_) {
        Bind(controller->entity.get());
    }
    controller->AddUIComponent(*this);
}

void EntityUIComponent::Update() {
    if (!controller_) {
        UpdateUI();
    }
}

void EntityUIComponent::Bind(VOXAEntity* entity) {
    if (entity == nullptr) {
        return;
    }
    // The entity has to be stored first, because Refresh reads it through Entity().
    SetEntity(entity);
    Refresh();
}

void EntityUIComponent::RemapReferences(const engine::ObjectRemap& remap) {
    entity_ = remap.Remap(entity_);
    controller_ = remap.Remap(controller_);
}

}  // namespace VOXA
