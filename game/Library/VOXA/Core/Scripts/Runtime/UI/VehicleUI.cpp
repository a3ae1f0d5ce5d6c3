/*
 * Fills one racer's dashboard from the IVehicle of the bound entity. Awake and Bind settle the
 * full-scale speed in _maxSpeed, which UpdateUI later divides by, and Bind also fills the
 * vehicle's card. UpdateUI writes the labels, gauges and redline colour, while Refresh only
 * switches the nitrous object. The vehicle is asked for afresh in each of these calls, and
 * UpdateUI and Refresh leave the widgets as they are when there is none.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {
namespace {

using Helpers::UIHelper;

// Falls back to default settings when there is no VOXACore instance. The defaults are static
// because the function returns a reference, which has to outlive the call.
const VOXAUISettings& Settings() {
    static const VOXAUISettings defaults;
    const VOXACore* core = VOXACore::Instance();
    return core ? core->UISettings() : defaults;
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.get()) {
        shown->SetText(text);
    }
}

void Feed(const engine::Ref<Gauge>& gauge, float value) {
    if (Gauge* shown = gauge.get()) {
        shown->SetValue(value);
    }
}

}  // namespace

IVehicle* VehicleUI::Vehicle() const {
    const VOXAEntity* entity = Entity();
    return entity ? entity->Vehicle() : nullptr;
}

void VehicleUI::Awake() {
    if (const engine::Graphic* graphic = redlineGraphic.get()) {
        // Has to be taken before UpdateUI first paints the graphic, because this is the colour the
        // redline goes back to.
        _defaultRedlineColor = graphic->color();
    }
    EntityUIComponent::Awake();
    TakeMaxSpeed();
}

// Prefers the bound vehicle's own top speed and falls back to the profile's stat: a top speed of
// 200 gives 217 with the headroom. When neither is known, _maxSpeed keeps its value, which is 0 at
// first and keeps the share dial still.
void VehicleUI::TakeMaxSpeed() {
    // A rival's dashboard (a board row, a plate) must not scale by the player's bike.
    if (const IVehicle* vehicle = Vehicle(); vehicle && vehicle->TopSpeed() > 0.0f) {
        _maxSpeed = vehicle->TopSpeed() + kTopSpeedHeadroom;
        return;
    }
    const IUserInfo* profile = GameServices::UserInfo();
    if (const std::optional<int> stat = profile ? profile->CurrentBikeMaxSpeed() : std::nullopt) {
        _maxSpeed = static_cast<float>(*stat) + kTopSpeedHeadroom;
    }
}

void VehicleUI::Bind(VOXAEntity* entity) {
    EntityUIComponent::Bind(entity);
    if (entity == nullptr) {
        return;
    }
    // Bind can come after Awake or change the entity, so the scale taken in Awake is worked out
    // again for this vehicle.
    TakeMaxSpeed();
    vehicleDefinitionUI.UpdateUI(Vehicle());
}

void VehicleUI::Refresh() {
    const IVehicle* vehicle = Vehicle();
    if (vehicle == nullptr) {
        return;
    }
    // SetActive is called only when the state differs, so repeated refreshes don't switch the
    // object needlessly.
    if (engine::GameObject* nitrous = nitrousHUD.get();
        nitrous && nitrous->activeSelf() != vehicle->HasNitrous()) {
        nitrous->SetActive(vehicle->HasNitrous());
    }
}

void VehicleUI::UpdateUI() {
    const IVehicle* vehicle = Vehicle();
    if (vehicle == nullptr) {
        return;
    }
    const float speed = vehicle->CurrentSpeed();
    if (speedText) {
        Write(speedText, UIHelper::FormatSpeedText(speed, false));
    }
    if (gearText) {
        Write(gearText, UIHelper::FormatGearText(vehicle->CurrentGear()));
    }
    if (rpmText) {
        // Rounded to the nearest whole number, so 4999.6 shows as 5000.
        Write(rpmText, std::to_string(static_cast<long long>(std::lround(vehicle->EngineRPM()))));
    }
    if (speedUnitText) {
        Write(speedUnitText, UIHelper::GetSpeedUnitSymbol(Settings().speedUnit));
    }
    // Without a known top speed the share has nothing to divide by: the dial stays.
    if (_maxSpeed > 0.0f) {
        // With a top speed of 200 the divisor is 217, so 100 reads about 0.46 and 200 about 0.92.
        // The speedometer below takes the raw speed instead of a share.
        Feed(tachometer, speed / _maxSpeed);
    }
    Feed(speedometer, speed);
    Feed(nitroMeter, vehicle->NitrousRefill());
    Feed(throttleBar, vehicle->ThrottleInput());
    Feed(brakeBar, vehicle->BrakeInput());
    if (mileageText) {
        Write(mileageText, MileageText(static_cast<float>(vehicle->OdometerReading())));
    }
    if (engine::Graphic* redline = redlineGraphic.get()) {
        // The comparison is strict: at exactly the maximum RPM the default colour stays.
        redline->SetColor(vehicle->EngineRPM() > vehicle->MaxEngineRPM() ? redlineColor
                                                                         : _defaultRedlineColor);
    }
}

// The cast drops the fraction, so a converted 999.9 gives "000999". Six is a minimum width:
// 1234567 prints all seven digits, and 32 bytes hold the longest long long.
std::string VehicleUI::MileageText(float metres) {
    const float shown = Helpers::ConversionHelper::ConvertDistance(metres, Settings().distanceUnit);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%06lld", static_cast<long long>(shown));
    return buffer;
}

void VehicleUI::RemapReferences(const engine::ObjectRemap& remap) {
    EntityUIComponent::RemapReferences(remap);
    // The loops go over the addresses of the members, so each remapped reference is written back
    // into its field. A new label or gauge needs an entry in these lists.
    for (engine::Ref<engine::Text>* label :
         {&speedText, &gearText, &rpmText, &speedUnitText, &mileageText}) {
        *label = remap.Remap(*label);
    }
    for (engine::Ref<Gauge>* gauge :
         {&tachometer, &speedometer, &nitroMeter, &throttleBar, &brakeBar}) {
        *gauge = remap.Remap(*gauge);
    }
    nitrousHUD = remap.Remap(nitrousHUD);
    redlineGraphic = remap.Remap(redlineGraphic);
    vehicleDefinitionUI.RemapReferences(remap);
}

}  // namespace VOXA
