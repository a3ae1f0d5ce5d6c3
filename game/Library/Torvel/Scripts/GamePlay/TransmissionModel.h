#pragma once
// The gearbox of a car controller as plain state: the overall ratio table, the current gear
// (-1 reverse, 0 neutral, 1.. forward), the shift window, drive torque per wheel with the
// over-spin limit, and the automatic gear choice. The controller feeds it engine and wheel
// readings each physics step; gear changes are raised on OnChangeGearAction.
#include <span>
#include <vector>

#include "game/Library/Torvel/Scripts/GamePlay/GearboxConfig.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace Mek {

struct DriveWheelReading {
    float rpm = 0.0f;
    float forwardSlipNormalized = 0.0f;
    bool grounded = false;
};

struct AutomaticShiftContext {
    std::span<const DriveWheelReading> driveWheels;
    float engineRpm = 0.0f;
    float minRpm = 700.0f;
    float rpmToNextGear = 6500.0f;
    float rpmToPrevGearDiff = 500.0f;
    float currentAcceleration = 0.0f;
    float currentBrake = 0.0f;
    bool inHandBrake = false;
    // The reverse demand while the handbrake is held (see the neutral rule in the .cpp).
    float handBrakeReverseDemand = 0.0f;
    int vehicleDirection = 0;
};

class TransmissionModel {
public:
    Action<int> OnChangeGearAction;
    float ChangeGearTimer = 0.0f;
    std::vector<float> AllGearsRatio;

    void Setup(const GearboxConfig& config);

    int CurrentGear() const { return currentGear_; }
    // Raises OnChangeGearAction when the gear changes; starts no shift window.
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return currentGear_ + 1; }
    bool InChangeGear() const { return ChangeGearTimer > 0.0f; }
    int ForwardGearCount() const { return static_cast<int>(AllGearsRatio.size()) - 2; }
    // The overall ratio of a gear; 0 for a gear outside the table.
    float RatioOf(int gear) const;
    float CurrentRatio() const { return RatioOf(currentGear_); }

    // Shift commands; ignored during a shift window. True when the gear changed (an upshift
    // asks the engine for a backfire chance).
    bool NextGear(const GearboxConfig& config);
    bool PrevGear(const GearboxConfig& config);

    // Motor torque of each drive wheel (out has the size of wheelRpms).
    void DriveTorques(const GearboxConfig& config, float currentAcceleration,
                      float currentMotorTorque, float maxMotorTorque, float engineRpm,
                      std::span<const float> wheelRpms, std::span<float> out) const;
    void TickShiftTimer(float dt);
    // The automatic gearbox's choice, after the shift timer; true when it shifted up.
    bool AutomaticChoice(const GearboxConfig& config, const AutomaticShiftContext& context);

    // The torque on one wheel given the gear's torque: a wheel turning faster than the engine
    // allows (plus a margin) is braked, one turning against the gear gets it unchanged.
    static float LimitOverSpin(float torque, float engineRpm, float ratio, float wheelRpm);

private:
    int currentGear_ = 0;
};

}  // namespace Mek
