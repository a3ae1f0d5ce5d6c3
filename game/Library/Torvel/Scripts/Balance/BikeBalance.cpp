/*
 * Stateless arithmetic that BikeController calls in its physics step: it tests the velocity change
 * for a crash, then turns steering and ground contact into a roll rate and a wheel shift, with
 * separate rules for rider pitch and reversing.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeBalance.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Mek::BikeBalance {

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

bool IsCrash(const engine::Vector3& previousLocalVelocity, const engine::Vector3& localVelocity,
             bool grounded, float maxReverseSpeed) {
    // Stopping dead from 25 m/s gives 625 and is a crash; from 20 m/s it gives 400 and is not.
    if (engine::Vec3::SqrMagnitude(previousLocalVelocity - localVelocity) > 500.0f) {
        return true;
    }
    return grounded && localVelocity.z < -maxReverseSpeed;
}

float CurrentLean(const engine::Vector3& groundNormal, const engine::Vector3& up,
                  const engine::Vector3& forward) {
    return engine::Vec3::SignedAngle(groundNormal, up, forward);
}

float TargetLean(const engine::AnimationCurve& speedRollAngle, float speed, float horizontal) {
    // A curve value of 40 degrees with half right steering gives -20.
    return speedRollAngle.Evaluate(speed) * -horizontal;
}

float RollRate(const engine::AnimationCurve& rollAngularLimit, float targetLean,
               float currentLean) {
    // The curve is read with the error's size and the sign is put back afterwards: target -20 and
    // lean -5 read it at 15 and return the negative rate.
    const float error = targetLean - currentLean;
    const float rate = rollAngularLimit.Evaluate(std::fabs(error));
    return error >= 0.0f ? rate : -rate;
}

float WheelOffsetX(float currentLean, float wheelOffsetInMaxRoll) {
    // A lean of -45 with a maximum offset of 0.1 moves the wheels 0.05 to the right; the full
    // offset comes at 90 degrees.
    return wheelOffsetInMaxRoll * -Clamp(currentLean / 90.0f, -1.0f, 1.0f);
}

engine::Vector3 PitchCenterOfMass(float pitch, float frontHeight, float rearHeight,
                                  float maxHeightDiff, const engine::Vector3& front,
                                  const engine::Vector3& rear, const engine::Vector3& neutral) {
    // A zero fade height would divide by zero: treat any height difference as fully faded.
    const float difference = frontHeight - rearHeight;
    const float d = maxHeightDiff > 0.0f ? difference / maxHeightDiff
                                         : (difference > 0.0f   ? 1e9f
                                            : difference < 0.0f ? -1e9f
                                                                : 0.0f);
    // Forward pitch loses its effect as the front wheel drops below the rear: 0.5 lower with a
    // fade height of 1 puts the result halfway to neutral. Backward pitch fades the same way as
    // the front rises.
    if (pitch > 0.0f) {
        return engine::Vec3::Lerp(front, neutral, Clamp01(-d));
    }
    if (pitch < 0.0f) {
        return engine::Vec3::Lerp(rear, neutral, Clamp01(d));
    }
    return neutral;
}

float ReverseCrawl(float localForwardSpeed, float demand, float targetReverseSpeed, float dt) {
    // The speed changes by at most 5 m/s per second, so a step of 0.02 s moves it by 0.1. Zero
    // demand brings it back to a standstill.
    return engine::Mathf::MoveTowards(localForwardSpeed, -demand * targetReverseSpeed, 5.0f * dt);
}

}  // namespace Mek::BikeBalance
