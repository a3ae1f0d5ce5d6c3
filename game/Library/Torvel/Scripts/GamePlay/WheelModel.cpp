/*
 * Turns one wheel's contact reading into smoothed slips, suspension travel and a heat flag, and
 * holds the formulas for side grip and brake build-up. Measure updates the stored state and
 * returns the flag that UpdateTemperature takes, while the static functions work from their
 * arguments alone.
 */
#include "game/Library/Torvel/Scripts/GamePlay/WheelModel.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Mek {

float WheelModel::SideStiffnessFactor(float forwardSlipNormalized) {
    // A normalised forward slip of 1.5 leaves 0.7 * 0.5 + 0.3 = 0.65 of the side grip.
    return 0.7f * engine::Mathf::Clamp01(2.0f - forwardSlipNormalized) + 0.3f;
}

float WheelModel::BrakeRamp(float applied, float demanded, float brakeSpeed, float dt) {
    if (demanded > applied) {
        // The clamp keeps a long step from overshooting the demand. From 0 towards 1000 at speed 2
        // and dt 0.02, the first step gives 40 and the second 78.4.
        return engine::Mathf::Lerp(applied, demanded, engine::Mathf::Clamp01(brakeSpeed * dt));
    }
    return demanded;
}

float WheelModel::SuspensionPosition(float localPoseY, float centerY, float suspensionDistance) {
    return engine::Mathf::InverseLerp(centerY - suspensionDistance, centerY, localPoseY);
}

float WheelModel::Normalize(float slip, float extremumSlip) {
    return extremumSlip > 0.0f ? slip / extremumSlip : 0.0f;
}

float WheelModel::CurrentMaxSlip() const {
    return std::max(CurrentForwardSlip, CurrentSidewaysSlip);
}

void WheelModel::ClearSlips() {
    CurrentForwardSlip = 0.0f;
    CurrentSidewaysSlip = 0.0f;
    SlipNormalized = 0.0f;
}

bool WheelModel::Measure(const WheelContactReading& c, bool handbrakeSlip) {
    if (!c.grounded) {
        CurrentForwardSlip = 0.0f;
        CurrentSidewaysSlip = 0.0f;
        SlipNormalized = 0.0f;
        ForwardSlipNormalized = 0.0f;
        SidewaysSlipNormalized = 0.0f;
        PrevSuspensionPos = 0.0f;
        SuspensionPosDiff = 0.0f;
        SuspensionPos = 0.0f;
        return false;
    }
    // Averaging with the stored value halves the gap on each call, whatever the step length: a
    // steady slip of 0.8 reads 0.4, 0.6, 0.7 from rest.
    CurrentForwardSlip = (CurrentForwardSlip + std::fabs(c.forwardSlip)) * 0.5f;
    CurrentSidewaysSlip = (CurrentSidewaysSlip + std::fabs(c.sidewaysSlip)) * 0.5f;
    HitPoint = c.point;
    ForwardSlipNormalized = Normalize(CurrentForwardSlip, c.forwardExtremumSlip);
    SidewaysSlipNormalized = Normalize(CurrentSidewaysSlip, c.sidewaysExtremumSlip);
    SlipNormalized = std::max(ForwardSlipNormalized, SidewaysSlipNormalized);

    const bool heat = HasForwardSlip(c.forwardAsymptoteSlip) ||
                      HasSideSlip(c.sidewaysAsymptoteSlip) || handbrakeSlip;
    // Saved before the new position overwrites it. Airborne steps store 0, so the first difference
    // after landing is the whole compression.
    PrevSuspensionPos = SuspensionPos;
    SuspensionPos = SuspensionPosition(c.localPoseY, c.centerY, c.suspensionDistance);
    SuspensionPosDiff = SuspensionPos - PrevSuspensionPos;
    return heat;
}

void WheelModel::UpdateTemperature(bool heat, float dt) {
    WheelTemperature = engine::Mathf::MoveTowards(WheelTemperature, heat ? 1.0f : 0.0f,
                                                  TemperatureChangeSpeed * dt);
}

}  // namespace Mek
