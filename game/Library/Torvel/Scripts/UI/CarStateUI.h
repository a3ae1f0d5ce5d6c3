#pragma once
// The screen dashboard of the package's player rig: speed with its unit, gear, a tachometer
// needle and fill tinted by rev band, turbo and nitrous gauges, handbrake, ABS and TCS lamps,
// and a plan of the wheels and the engine coloured by their health. Inert until the rig binds
// a vehicle; every subscription it makes is undone when it is unbound or destroyed.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/Player/InitializePlayer.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Mek {

class DamageableObject;

class CarStateUI : public InitializePlayer {
public:
    enum class RpmState { Low = 0, Medium = 1, High = 2 };

    float UpdateSpeedTime = 0.0f;
    engine::Ref<engine::Text> CurrentSpeedText;
    engine::Ref<engine::Text> CurrentGearText;
    engine::Ref<engine::Text> MeasurementUnits;
    engine::Ref<engine::Image> GearCircleImage;
    engine::Ref<engine::Image> ArrowImage;
    engine::Ref<engine::Transform> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0.0f;
    float MaxRpmArrowAnle = 0.0f;
    engine::Ref<engine::Image> FillTachometrImage;
    float ZeroRpmFill = 0.0f;
    float MaxRpmFill = 0.0f;
    engine::Color LowRpmColor = engine::Color::white;
    engine::Color MediumRpmColor = engine::Color::white;
    engine::Color HighRpmColor = engine::Color::white;
    float ChangeColorSpeed = 10.0f;
    engine::Ref<engine::GameObject> TurboStateGO;
    engine::Ref<engine::Transform> TurboArrowTransform;
    float ZeroTurboAngle = 0.0f;
    float MaxTurboAngle = -90.0f;
    engine::Ref<engine::GameObject> BoostStateGO;
    engine::Ref<engine::Image> BoostFillImage;
    float ZeroBoostFillAmount = 0.0f;
    float MaxBoostFillAmount = 1.0f;
    engine::Ref<engine::Image> ABSIcon;
    engine::Ref<engine::Image> TCSIcon;
    engine::Ref<engine::Image> HandbrakeIcon;
    engine::Ref<engine::Image> WheelImageRef;
    engine::Ref<engine::Image> EngineImage;
    engine::Color FullHPPartColor = engine::Color::white;
    engine::Color HightHPPartColor = engine::Color::white;
    engine::Color LowHPPartColor = engine::Color::white;
    engine::Color DeadPartColor = engine::Color::white;
    float MaxLocalDistanceBetweenWheels = 20.0f;
    // Split-screen placement carried for the rig; the dashboard itself does not apply it.
    engine::Vector2 AnchorMinP1{1.0f, 0.5f};
    engine::Vector2 AnchorMaxP1{1.0f, 0.5f};
    engine::Vector2 AnchorPosP1{-20.0f, 20.0f};
    engine::Vector2 AnchorMinP2{1.0f, 0.0f};
    engine::Vector2 AnchorMaxP2{1.0f, 0.0f};
    engine::Vector2 AnchorPosP2{-20.0f, 20.0f};
    float SplitScreenLocalScaleMultiplier = 0.7f;

    static constexpr const char* NeutralGear = "N";
    static constexpr const char* RearGear = "R";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;

    // Colours an icon from a part's health.
    void OnChangeHealthPart(const DamageableObject& part, engine::Image& image) const;
    engine::Color HealthColor(float healthPercent) const;
    static RpmState BandOf(float rpm, float cutOffRpm);

    int CurrentGear() const { return currentGear_; }
    float RPMPercent() const { return rpmPercent_; }
    RpmState CurrentRpmState() const { return currentRpmState_; }
    const std::vector<engine::Ref<engine::Image>>& WheelImages() const { return wheelImages_; }

private:
    void UpdateSpeed(float dt);
    void UpdateGear();
    void UpdateTachometr(float dt);
    void UpdateColors();
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateDashboard(float dt);
    engine::Routine DoSetColor(engine::Color targetColor);
    void Track(DamageableObject& part, engine::Image& image);
    void Untrack();

    int currentGear_ = 0;
    float updateSpeedTimer_ = 0.0f;
    float rpmPercent_ = 0.0f;
    RpmState currentRpmState_ = RpmState::Low;
    engine::Coroutine setColorCoroutine_;
    bool colorFading_ = false;
    std::vector<engine::Ref<engine::Image>> wheelImages_;
    // The health handlers this dashboard subscribed, by part.
    struct HealthHandlers {
        engine::Ref<DamageableObject> part;
        int change = 0;
        int death = 0;
    };
    std::vector<HealthHandlers> actionsDict_;
};

}  // namespace Mek
