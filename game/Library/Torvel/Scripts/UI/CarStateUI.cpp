/*
 * Shows a bound vehicle's state by two routes. Health is pushed: Initialize makes the wheel icons
 * and Track subscribes to each part, so an icon is recoloured when its part reports a change or a
 * death. The other readings are polled: Update takes them from the vehicle every frame and gives
 * each gauge its own method, and those after the speed also need Car() to return a car. The health
 * handlers capture this object, so Uninitialize and OnDestroy both go through Untrack to remove
 * them.
 */
#include "game/Library/Torvel/Scripts/UI/CarStateUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Utils/MathExtentions.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

namespace {

// Sets the whole local rotation, so any x or y tilt the pivot had is replaced by zero. A missing
// pivot is skipped, which lets a layout leave a needle out.
void SetForwardAngle(engine::Transform* pivot, float degrees) {
    if (pivot != nullptr) {
        pivot->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, degrees));
    }
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void CarStateUI::Awake() {
    if (engine::Text* units = MeasurementUnits.get()) {
        units->SetText(B::gameSettings().EnumMeasurementSystem == MeasurementSystem::Mile ? "mph"
                                                                                          : "kmh");
    }
}

bool CarStateUI::Initialize(VehicleController* vehicle) {
    InitializePlayer::Initialize(vehicle);
    const CarController* car = Car();
    if (engine::GameObject* turbo = TurboStateGO.get()) {
        // The gauge is hidden both when there is no car and when its engine lacks the feature; the
        // boost gauge below follows the same rule.
        turbo->SetActive(car != nullptr && car->Engine.EnableTurbo);
    }
    if (engine::GameObject* boost = BoostStateGO.get()) {
        boost->SetActive(car != nullptr && car->Engine.EnableBoost);
    }
    if (vehicle != nullptr && WheelImageRef) {
        engine::Image& reference = *WheelImageRef;
        // The template is switched on while it is copied so that the clones start out visible, and
        // is hidden again after the loop.
        reference.gameObject().SetActive(true);
        float farthest = 0.0f;
        std::vector<engine::Vector3> positions;
        // Empty wheel slots are skipped, so an icon's index can differ from its wheel's. Only the
        // clone's name keeps the slot number. wheelImages_ and positions grow together, which lets
        // the second loop pair them by index, provided wheelImages_ was empty on entry as
        // Uninitialize leaves it.
        for (std::size_t i = 0; i < vehicle->Wheels.size(); ++i) {
            Wheel* wheel = vehicle->Wheels[i].get();
            if (wheel == nullptr) {
                continue;
            }
            engine::GameObject& clone =
                engine::Instantiate(reference.gameObject(), reference.transform().parent());
            clone.SetName(reference.gameObject().name() + "_" + std::to_string(i));
            auto* image = clone.GetComponent<engine::Image>();
            wheelImages_.emplace_back(image);
            Track(*wheel, *image);
            positions.push_back(wheel->LocalPositionOnAwake());
            farthest = std::max(farthest, engine::Vec3::Magnitude(wheel->LocalPositionOnAwake()));
        }
        reference.gameObject().SetActive(false);
        // The farthest wheel lands MaxLocalDistanceBetweenWheels from the centre and the others
        // keep their proportions. With the default 20 and a farthest wheel at x 0.8, y 0, z 1.5,
        // the distance is 1.7, the scale about 11.8 and the icon sits near (9.4, 17.6). If all
        // distances are 0 the scale is 0, which avoids the division and stacks the icons at the
        // centre.
        const float scale = farthest > 0.0f ? MaxLocalDistanceBetweenWheels / farthest : 0.0f;
        for (std::size_t i = 0; i < wheelImages_.size(); ++i) {
            // The plan is seen from above: the wheel's z becomes the height on screen and its y is
            // dropped.
            wheelImages_[i]->transform().SetLocalPosition(
                engine::Vector3{positions[i].x * scale, positions[i].z * scale, 0.0f});
        }
    }
    if (engine::Image* engineImage = EngineImage.get()) {
        if (car != nullptr && car->EngineDamageableObject) {
            engineImage->gameObject().SetActive(true);
            Track(*car->EngineDamageableObject, *engineImage);
        } else {
            engineImage->gameObject().SetActive(false);
        }
    }
    // The lamps start dark; UpdateDashboard lights them by raising the same alpha.
    for (engine::Image* lamp : {HandbrakeIcon.get(), ABSIcon.get(), TCSIcon.get()}) {
        if (lamp != nullptr) {
            SetAlpha(*lamp, 0.0f);
        }
    }
    return IsInitialized();
}

void CarStateUI::Track(DamageableObject& part, engine::Image& image) {
    engine::Ref<DamageableObject> partRef(&part);
    engine::Ref<engine::Image> imageRef(&image);
    // Both references are tested when the event arrives, not when it is subscribed, so a part or
    // an icon that is gone by then is skipped.
    auto handler = [this, partRef, imageRef](float /*change*/) {
        if (partRef && imageRef) {
            OnChangeHealthPart(*partRef, *imageRef);
        }
    };
    // Called once by hand so the icon shows the present health without waiting for the first
    // change. The numbers returned by the two Add calls are kept, because Untrack needs them to
    // remove the handlers.
    handler(0.0f);
    actionsDict_.push_back({partRef, part.OnChangeHealthAction.Add(handler),
                            // A kill raises its change before the health reaches 0: the death
                            // that follows gives the icon its dead colour.
                            part.OnDeathAction.Add([handler] { handler(0.0f); })});
}

void CarStateUI::Untrack() {
    for (const HealthHandlers& handlers : actionsDict_) {
        if (DamageableObject* part = handlers.part.get()) {
            part->OnChangeHealthAction.Remove(handlers.change);
            part->OnDeathAction.Remove(handlers.death);
        }
    }
    // Emptying the list makes a second call harmless, as happens when OnDestroy follows
    // Uninitialize.
    actionsDict_.clear();
}

void CarStateUI::Uninitialize() {
    // Handlers go first, so no health event can reach an icon that is being destroyed.
    Untrack();
    for (const engine::Ref<engine::Image>& image : wheelImages_) {
        if (image) {
            engine::Destroy(image->gameObject());
        }
    }
    wheelImages_.clear();
    InitializePlayer::Uninitialize();
}

void CarStateUI::OnDestroy() {
    Untrack();
}

// Full and dead have colours of their own outside the blend. At 0.5 the result is halfway between
// LowHPPartColor and HightHPPartColor, and at 0.99 it is almost the latter; only 1 or more gives
// FullHPPartColor.
engine::Color CarStateUI::HealthColor(float healthPercent) const {
    if (healthPercent >= 1.0f) {
        return FullHPPartColor;
    }
    if (healthPercent <= 0.0f) {
        return DeadPartColor;
    }
    return engine::Lerp(LowHPPartColor, HightHPPartColor, healthPercent);
}

void CarStateUI::OnChangeHealthPart(const DamageableObject& part, engine::Image& image) const {
    image.SetColor(HealthColor(part.HealthPercent()));
}

// Both limits are exclusive. With a cut-off of 7000, anything above 6700 is High, above 5500 is
// Medium, and exactly 5500 is still Low.
CarStateUI::RpmState CarStateUI::BandOf(float rpm, float cutOffRpm) {
    if (rpm > cutOffRpm - 300.0f) {
        return RpmState::High;
    }
    if (rpm > cutOffRpm - 1500.0f) {
        return RpmState::Medium;
    }
    return RpmState::Low;
}

void CarStateUI::Update() {
    if (!IsInitialized() || Vehicle() == nullptr) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    UpdateSpeed(dt);
    if (Car() == nullptr) {
        return;
    }
    UpdateGear();
    UpdateTachometr(dt);
    UpdateColors();
    UpdateTurbo();
    UpdateBoost();
    UpdateDashboard(dt);
}

void CarStateUI::UpdateSpeed(float dt) {
    // The frame that writes the text does not count down, so the interval comes out in whole
    // frames. With 0.05 s and frames of 0.02 s the timer goes 0.03, 0.01, -0.01 and the fourth
    // frame writes again. An UpdateSpeedTime of 0 writes every frame.
    if (updateSpeedTimer_ <= 0.0f) {
        if (engine::Text* text = CurrentSpeedText.get()) {
            text->SetText(std::to_string(MathExtentions::ToInt(Vehicle()->SpeedInHour())));
        }
        updateSpeedTimer_ = UpdateSpeedTime;
    } else {
        updateSpeedTimer_ -= dt;
    }
}

void CarStateUI::UpdateGear() {
    const CarController& car = *Car();
    engine::Text* text = CurrentGearText.get();
    // A shift in progress is shown as neutral and stored as gear 0. When it ends, any gear other
    // than 0 differs from the stored value, so the code below writes the label again.
    if (car.InChangeGear()) {
        if (currentGear_ != 0) {
            currentGear_ = 0;
            if (text != nullptr) {
                text->SetText(NeutralGear);
            }
        }
        return;
    }
    if (car.CurrentGear() != currentGear_) {
        currentGear_ = car.CurrentGear();
        if (text != nullptr) {
            text->SetText(currentGear_ < 0    ? std::string(RearGear)
                          : currentGear_ == 0 ? std::string(NeutralGear)
                                              : std::to_string(currentGear_));
        }
    }
}

void CarStateUI::UpdateTachometr(float dt) {
    const CarController& car = *Car();
    const float target = car.MaxRPM() > 0.0f ? car.EngineRPM() / car.MaxRPM() : 0.0f;
    // Closes part of the gap each frame: 30% at a frame of 0.02 s. The clamp keeps a frame longer
    // than 1/15 s from overshooting the target.
    rpmPercent_ += (target - rpmPercent_) * engine::Mathf::Clamp01(dt * 15.0f);
    const float t = engine::Mathf::Clamp01(rpmPercent_);
    SetForwardAngle(ArrowRotateTransform.get(),
                    engine::Mathf::Lerp(ZeroRpmArrowAngle, MaxRpmArrowAnle, t));
    if (engine::Image* fill = FillTachometrImage.get()) {
        fill->SetFillAmount(engine::Mathf::Lerp(ZeroRpmFill, MaxRpmFill, t));
    }
}

void CarStateUI::UpdateColors() {
    const CarController& car = *Car();
    const RpmState band = BandOf(car.EngineRPM(), car.Engine.CutOffRPM);
    // A fade starts only when the band changes, not on every frame spent in it. One still running
    // is stopped first, or two routines would paint the same graphics by turns.
    if (band == currentRpmState_) {
        return;
    }
    currentRpmState_ = band;
    if (colorFading_) {
        StopCoroutine(setColorCoroutine_);
        colorFading_ = false;
    }
    const engine::Color target = band == RpmState::High     ? HighRpmColor
                                 : band == RpmState::Medium ? MediumRpmColor
                                                            : LowRpmColor;
    colorFading_ = true;
    setColorCoroutine_ = StartCoroutine(DoSetColor(target));
}

engine::Routine CarStateUI::DoSetColor(engine::Color targetColor) {
    // The gear text's present colour stands for all three graphics, so a fade that replaces an
    // interrupted one carries on from the shade it had reached.
    const engine::Color start = CurrentGearText ? CurrentGearText->color() : engine::Color::white;
    auto paint = [this](const engine::Color& color) {
        if (CurrentGearText) {
            CurrentGearText->SetColor(color);
        }
        if (GearCircleImage) {
            GearCircleImage->SetColor(color);
        }
        if (ArrowImage) {
            ArrowImage->SetColor(color);
        }
    };
    float t = 0.0f;
    while (t < 1.0f) {
        // ChangeColorSpeed is in fades per second: the default 10 takes about a tenth of a second.
        t += engine::Time::deltaTime() * ChangeColorSpeed;
        paint(engine::Lerp(start, targetColor, engine::Mathf::Clamp01(t)));
        co_await engine::NextFrame{};
    }
    paint(targetColor);
    colorFading_ = false;
}

void CarStateUI::UpdateTurbo() {
    const CarController& car = *Car();
    if (car.Engine.EnableTurbo) {
        SetForwardAngle(TurboArrowTransform.get(),
                        engine::Mathf::Lerp(ZeroTurboAngle, MaxTurboAngle,
                                            engine::Mathf::Clamp01(car.CurrentTurbo())));
    }
}

void CarStateUI::UpdateBoost() {
    const CarController& car = *Car();
    if (car.Engine.EnableBoost && BoostFillImage) {
        const float full = car.Engine.BoostAmount;
        // A car with no boost capacity reads as empty instead of dividing by zero. With 3 left of
        // 12 the fraction is 0.25, which is also the fill under the default limits.
        const float fraction = full > 0.0f ? car.BoostAmount() / full : 0.0f;
        BoostFillImage->SetFillAmount(engine::Mathf::Lerp(ZeroBoostFillAmount, MaxBoostFillAmount,
                                                          engine::Mathf::Clamp01(fraction)));
    }
}

void CarStateUI::UpdateDashboard(float dt) {
    const CarController& car = *Car();
    const float step = dt * 10.0f;
    auto lamp = [step](engine::Image* icon, bool on) {
        if (icon == nullptr) {
            return;
        }
        // A lamp lights at full strength at once but loses 10 alpha a second, so it takes about a
        // tenth of a second to go dark and a very short activation can still be seen.
        SetAlpha(*icon, on ? 1.0f : std::max(0.0f, icon->color().a - step));
    };
    lamp(HandbrakeIcon.get(), car.InHandBrake());
    lamp(ABSIcon.get(), car.ABSIsActive());
    // The multiplier alone is not enough: the lamp also needs traction control to be set above 0
    // on this car.
    lamp(TCSIcon.get(), car.Steer.TCS > 0.0f && car.TCSMultiplayer() < 1.0f);
}

// wheelImages_ and actionsDict_ are left out because Initialize fills them at run time. A new
// reference field has to be added here.
void CarStateUI::RemapReferences(const engine::ObjectRemap& remap) {
    InitializePlayer::RemapReferences(remap);
    CurrentSpeedText = remap.Remap(CurrentSpeedText);
    CurrentGearText = remap.Remap(CurrentGearText);
    MeasurementUnits = remap.Remap(MeasurementUnits);
    GearCircleImage = remap.Remap(GearCircleImage);
    ArrowImage = remap.Remap(ArrowImage);
    ArrowRotateTransform = remap.Remap(ArrowRotateTransform);
    FillTachometrImage = remap.Remap(FillTachometrImage);
    TurboStateGO = remap.Remap(TurboStateGO);
    TurboArrowTransform = remap.Remap(TurboArrowTransform);
    BoostStateGO = remap.Remap(BoostStateGO);
    BoostFillImage = remap.Remap(BoostFillImage);
    ABSIcon = remap.Remap(ABSIcon);
    TCSIcon = remap.Remap(TCSIcon);
    HandbrakeIcon = remap.Remap(HandbrakeIcon);
    WheelImageRef = remap.Remap(WheelImageRef);
    EngineImage = remap.Remap(EngineImage);
}

}  // namespace Mek
