#pragma once
// The brake work of a car controller: handbrake, launch brake and anti-lock, turned into one
// command per wheel. A pure function of the step's demands and the wheels' slips.
#include <span>

#include "game/Library/Torvel/Scripts/GamePlay/SteerConfig.h"

namespace Mek {

struct BrakeWheelReading {
    bool driveWheel = false;
    float forwardSlipNormalized = 0.0f;
};

struct BrakeCommand {
    // Handbrake mode: the wheel brakes fully when it is a handbrake wheel, else is released.
    bool handBrake = false;
    // Foot brake value 0..1 (ignored in handbrake mode).
    float brake = 0.0f;
};

struct BrakeDemand {
    bool inHandBrake = false;
    int gear = 0;
    float currentAcceleration = 0.0f;
    float currentBrake = 0.0f;
    float speed = 0.0f;
};

class BrakeModel {
public:
    // Fills one command per wheel; true when anti-lock released a wheel this step.
    static bool Compute(const SteerConfig& steer, const BrakeDemand& demand,
                        std::span<const BrakeWheelReading> wheels, std::span<BrakeCommand> out);
    // Normalised forward slip above which anti-lock releases a wheel: 2.8 at 0, 1.6 at 1.
    // Worked in double and rounded once, so that ABS 0.5 gives exactly 2.2f (float steps would
    // land a hair below it and release a wheel sitting at 2.2).
    static float AbsThreshold(float abs) {
        return static_cast<float>(static_cast<double>(abs) * -1.2 + 2.8);
    }
};

}  // namespace Mek
