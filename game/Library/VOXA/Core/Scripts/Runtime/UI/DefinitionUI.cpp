// The definition cards' one step each: the name in the card's format.
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileDefinitionUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleDefinitionUI.h"

namespace VOXA {

void VehicleDefinitionUI::UpdateUI(const IVehicle* vehicle) const {
    if (engine::Text* label = nameText.get()) {
        label->SetText(Helpers::UIHelper::FormatVehicleNameText(vehicle, nameFormat));
    }
}

void ProfileDefinitionUI::UpdateUI(const ProfileDefinition* profile) const {
    if (engine::Text* label = nameText.get()) {
        label->SetText(Helpers::UIHelper::FormatNameText(profile, nameFormat));
    }
}

}  // namespace VOXA
