/*
 * Picks one of four rules for the whole vehicle, the first that applies, and writes its command
 * for each wheel; only anti-lock sets the return value.
 */
#include "game/Library/Torvel/Scripts/GamePlay/BrakeModel.h"

namespace Mek {

bool BrakeModel::Compute(const SteerConfig& steer, const BrakeDemand& d,
                         std::span<const BrakeWheelReading> wheels, std::span<BrakeCommand> out) {
    const std::size_t count = wheels.size() < out.size() ? wheels.size() : out.size();
    bool absActive = false;
    // In neutral or reverse the handbrake is passed over and the foot brake rules below decide.
    if (d.inHandBrake && d.gear >= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = {true, 0.0f};
        }
    } else if (d.currentAcceleration > 0.0f && d.currentBrake > 0.0f && d.speed < 5.0f) {
        // Launch brake: hold the bike on the free wheels while the driven one spins.
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = {false, wheels[i].driveWheel ? 0.0f : d.currentBrake};
        }
    } else if (steer.ABS > 0.0f && d.currentBrake > 0.0f) {
        const float threshold = AbsThreshold(steer.ABS);
        for (std::size_t i = 0; i < count; ++i) {
            // Judged per wheel: with ABS at 1, a wheel slipping 1.7 is released while one at 1.5
            // keeps the full brake value.
            if (wheels[i].forwardSlipNormalized > threshold) {
                out[i] = {false, 0.0f};
                absActive = true;
            } else {
                out[i] = {false, d.currentBrake};
            }
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = {false, d.currentBrake};
        }
    }
    return absActive;
}

}  // namespace Mek
