/*
 * Turns the gear number into a ratio, and the ratio into wheel torque and shift decisions. Setup
 * must come first, as the gear count and each lookup come from the table it fills. Gear g sits at
 * index g + 1, which puts reverse at 0 and neutral at 1. NextGear and PrevGear open a shift window
 * that cuts torque and blocks further shifts until TickShiftTimer runs it down, while
 * SetCurrentGear changes gear without one.
 */
#include "game/Library/Torvel/Scripts/GamePlay/TransmissionModel.h"

#include <cmath>

namespace Mek {

// Forward ratios {3, 2} with a main ratio of 4 and a reverse ratio of 3 give the table {-12, 0,
// 12, 8}. Reverse is negative so that the same torque formula drives the wheels backwards.
void TransmissionModel::Setup(const GearboxConfig& config) {
    AllGearsRatio.assign(config.GearsRatio.size() + 2, 0.0f);
    AllGearsRatio[0] = config.MainRatio * -config.ReversGearRatio;
    AllGearsRatio[1] = 0.0f;
    for (std::size_t k = 0; k < config.GearsRatio.size(); ++k) {
        AllGearsRatio[k + 2] = config.GearsRatio[k] * config.MainRatio;
    }
}

void TransmissionModel::SetCurrentGear(int gear) {
    if (gear == currentGear_) {
        return;
    }
    // Stored before the event, so that a handler asking for the current gear gets the new one. The
    // range isn't checked here.
    currentGear_ = gear;
    ActionExtentions::SafeInvoke(OnChangeGearAction, gear);
}

float TransmissionModel::RatioOf(int gear) const {
    const int index = gear + 1;
    if (index < 0 || index >= static_cast<int>(AllGearsRatio.size())) {
        return 0.0f;
    }
    return AllGearsRatio[static_cast<std::size_t>(index)];
}

// Steps through neutral as well, from -1 to 0 and from 0 to 1. The gear event fires before the
// window opens, so a handler still sees InChangeGear as false.
bool TransmissionModel::NextGear(const GearboxConfig& config) {
    if (ChangeGearTimer > 0.0f || currentGear_ >= ForwardGearCount()) {
        return false;
    }
    SetCurrentGear(currentGear_ + 1);
    ChangeGearTimer = config.ChangeUpGearTime;
    return true;
}

bool TransmissionModel::PrevGear(const GearboxConfig& config) {
    if (ChangeGearTimer > 0.0f || currentGear_ < 0) {
        return false;
    }
    SetCurrentGear(currentGear_ - 1);
    ChangeGearTimer = config.ChangeDownGearTime;
    return true;
}

// Example: 6000 engine rpm at ratio 12 allows 500 wheel rpm plus a margin of 33.3. A wheel at 600
// gives x = 1.125 and gets -0.125 of the torque, which slows it; one at 520 keeps the full torque.
float TransmissionModel::LimitOverSpin(float torque, float engineRpm, float ratio, float wheelRpm) {
    // A zero ratio (neutral, or a broken table) has no matching wheel speed: no limit.
    if (ratio == 0.0f) {
        return torque;
    }
    const float wheelLimit = engineRpm / ratio;
    const float margin = std::fabs(400.0f / ratio);
    // The product is negative when the wheel turns against the gear; such a wheel is never
    // limited, so the engine can bring it round.
    if (wheelLimit != 0.0f && wheelLimit * wheelRpm >= 0.0f) {
        const float x = std::fabs(wheelRpm) / (margin + std::fabs(wheelLimit));
        if (x >= 1.0f) {
            return torque * (1.0f - x);
        }
    }
    return torque;
}

void TransmissionModel::DriveTorques(const GearboxConfig& config, float currentAcceleration,
                                     float currentMotorTorque, float maxMotorTorque,
                                     float engineRpm, std::span<const float> wheelRpms,
                                     std::span<float> out) const {
    // Without a reverse gear in the config, gear -1 can still be selected but drives nothing.
    if (currentAcceleration == 0.0f || (!config.HasRGear && currentGear_ < 0)) {
        for (float& torque : out) {
            torque = 0.0f;
        }
        return;
    }
    const float ratio = CurrentRatio();
    const float torque = ChangeGearTimer > 0.0f
                             ? 0.0f
                             : currentAcceleration * currentMotorTorque * maxMotorTorque * ratio;
    for (std::size_t i = 0; i < out.size() && i < wheelRpms.size(); ++i) {
        out[i] = LimitOverSpin(torque, engineRpm, ratio, wheelRpms[i]);
    }
}

void TransmissionModel::TickShiftTimer(float dt) {
    if (ChangeGearTimer > 0.0f) {
        // The timer may end a little below zero, which is fine because it is only ever tested for
        // being above zero.
        ChangeGearTimer -= dt;
    }
}

// Tries a shift by engine speed first, then applies the neutral and reverse rules to whatever gear
// results. One slipping wheel blocks an upshift, while one grounded wheel is enough to allow it.
bool TransmissionModel::AutomaticChoice(const GearboxConfig& config,
                                        const AutomaticShiftContext& c) {
    bool hasSlip = false;
    bool hasGrounded = false;
    float rpmSum = 0.0f;
    for (const DriveWheelReading& wheel : c.driveWheels) {
        hasSlip = hasSlip || wheel.forwardSlipNormalized > 0.9f;
        hasGrounded = hasGrounded || wheel.grounded;
        rpmSum += wheel.rpm;
    }

    bool shiftedUp = false;
    const int gears = ForwardGearCount();
    if (hasGrounded && !hasSlip && c.engineRpm > c.rpmToNextGear && currentGear_ >= 0 &&
        currentGear_ < gears) {
        shiftedUp = NextGear(config);
    } else if (currentGear_ >= 1 && (currentGear_ != 1 || c.engineRpm + 10.0f <= c.minRpm)) {
        const float ratio = CurrentRatio();
        // A zero forward ratio (bad content) gives no engine speed one gear lower to compare.
        if (ratio != 0.0f) {
            // Predicts engine speed one gear lower at the same road speed. From ratio 8 to 12,
            // 3000 rpm becomes 4500; with the default 500 and 6500, 5000 is under the limit and it
            // shifts down. At 4000 rpm the sum is exactly 6500 and the gear stays. The difference
            // keeps a downshift from landing where an upshift is due.
            const float lowerRpm = c.engineRpm / ratio * RatioOf(currentGear_ - 1);
            if (lowerRpm + c.rpmToPrevGearDiff < c.rpmToNextGear) {
                PrevGear(config);
            }
        }
    }

    if (currentGear_ == 0) {
        // A held handbrake alone would select reverse here and the reverse rule below would
        // return to neutral on the next step (no reverse demand), flipping the gear every step
        // on the grid. The handbrake selects reverse only together with a reverse demand.
        const bool reverseDemand =
            c.currentBrake > 0.0f || (c.inHandBrake && c.handBrakeReverseDemand > 0.0f);
        if (reverseDemand) {
            SetCurrentGear(-1);
        } else if (c.currentAcceleration > 0.0f) {
            SetCurrentGear(1);
        }
    } else if (currentGear_ < 0 && rpmSum >= 0.0f) {
        if (c.currentAcceleration == 0.0f) {
            SetCurrentGear(0);
        }
    } else if (c.vehicleDirection == 0 && c.currentAcceleration == 0.0f) {
        SetCurrentGear(0);
    }
    return shiftedUp;
}

}  // namespace Mek
