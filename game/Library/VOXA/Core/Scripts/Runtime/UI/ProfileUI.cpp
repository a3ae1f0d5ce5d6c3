/*
 * Writes the bound racer's profile into the card at bind time only, since the other update hooks
 * are empty.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileUI.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"

namespace VOXA {

void ProfileUI::Bind(VOXAEntity* entity) {
    EntityUIComponent::Bind(entity);
    const VOXAEntity* shown = Entity();
    const VOXA::ProfileDefiner* definer = shown ? shown->ProfileDefiner() : nullptr;
    // Falls back to a component lookup when the entity reports no definer of its own.
    if (definer == nullptr && shown != nullptr) {
        definer = shown->GetComponent<VOXA::ProfileDefiner>();
    }
    profileDefinitionUI.UpdateUI(definer ? definer->definition.get() : nullptr);
}

}  // namespace VOXA
