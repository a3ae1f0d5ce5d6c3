/*
 * Links a component to its entity through a Ref; Initialize also marks it initialised, while
 * SetEntity leaves that flag unchanged.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"

namespace VOXA {

void VOXAEntityComponent::SetEntity(VOXAEntity* entity) {
    entity_ = engine::Ref<VOXAEntity>(entity);
}

void VOXAEntityComponent::Initialize(VOXAEntity& entity) {
    entity_ = engine::Ref<VOXAEntity>(entity);
    initialized_ = true;
}

}  // namespace VOXA
