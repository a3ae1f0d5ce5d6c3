#pragma once
// The HUD's dashboard of one racer's vehicle, read through the vehicle interface every frame:
// speed and unit, gear, engine RPM, odometer, a speed dial, the speed-share dial (the share of
// the vehicle's top speed), the nitro meter, throttle and brake bars, a redline light and the
// vehicle's name card. Every label and gauge is optional.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleDefinitionUI.h"

namespace VOXA {

class IVehicle;

class VehicleUI : public EntityUIComponent {
public:
    // Headroom over the top speed, so the dial reads full a little past the limit.
    static constexpr float kTopSpeedHeadroom = 17.0f;

    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> gearText;
    engine::Ref<engine::Text> rpmText;
    engine::Ref<engine::Text> speedUnitText;
    engine::Ref<engine::Text> mileageText;
    engine::Ref<Gauge> tachometer;
    engine::Ref<Gauge> speedometer;
    engine::Ref<Gauge> nitroMeter;
    engine::Ref<Gauge> throttleBar;
    engine::Ref<Gauge> brakeBar;
    bool normalizeRPM = true;
    engine::Ref<engine::GameObject> nitrousHUD;
    VehicleDefinitionUI vehicleDefinitionUI;
    engine::Ref<engine::Graphic> redlineGraphic;
    engine::Color redlineColor{1.0f, 0.0f, 0.0f, 1.0f};

    void Awake() override;
    void Bind(VOXAEntity* entity) override;
    void UpdateUI() override;
    void Refresh() override;
    void Destroy() override {}

    // The speed at which the speed-share dial reads full, in km/h: the bound vehicle's own top
    // speed when it has one, else the player's bike's top-speed stat; plus the headroom.
    float MaxSpeed() const { return _maxSpeed; }
    // "000123" for 123 m: the odometer in the display unit, whole, at least six digits.
    static std::string MileageText(float metres);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    IVehicle* Vehicle() const;
    void TakeMaxSpeed();

    engine::Color _defaultRedlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _maxSpeed = 0.0f;
};

}  // namespace VOXA
