/*
 * Polls the settings and the player's vehicle and switches the HUD objects to match, so a change
 * made during play is picked up without an event. The two sources are read independently: when one
 * is missing, only the objects that depend on it stay as they are.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MobileUIController.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAInputSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"

namespace VOXA {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    // An empty reference is skipped, so a HUD may lack some of the sets.
    if (engine::GameObject* set = object.get(); set && set->activeSelf() != shown) {
        set->SetActive(shown);
    }
}

}  // namespace

void MobileUIController::FixedUpdate() {
    Apply();
}

void MobileUIController::Apply() {
    if (const VOXACore* core = VOXACore::Instance()) {
        const MobileControlType type = core->InputSettings().mobileControlType;
        // The type can match only one of the three tests, so turning one set on also turns the
        // others off: Wheel passes false, true, false.
        Show(touchSteer, type == MobileControlType::Touch);
        Show(wheelSteer, type == MobileControlType::Wheel);
        Show(tiltSteer, type == MobileControlType::Tilt);
        Show(manualButtons, core->VehicleSettings().transmissionType == TransmissionType::Manual);
    }
    const PlayerVehicleInput* input = PlayerVehicleInput::Instance();
    if (const IVehicle* vehicle = input ? input->Vehicle() : nullptr) {
        Show(nitrousButton, vehicle->HasNitrous());
    }
}

// A new object reference in the class needs its own line here, or the remap passes it by.
void MobileUIController::RemapReferences(const engine::ObjectRemap& remap) {
    touchSteer = remap.Remap(touchSteer);
    wheelSteer = remap.Remap(wheelSteer);
    tiltSteer = remap.Remap(tiltSteer);
    manualButtons = remap.Remap(manualButtons);
    nitrousButton = remap.Remap(nitrousButton);
}

}  // namespace VOXA
