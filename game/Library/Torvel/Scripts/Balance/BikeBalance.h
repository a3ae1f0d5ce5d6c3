#pragma once
// The bike's own rules as pure functions: the crash test, the measured and target lean, the
// roll rate that drives one toward the other, the wheel shift in a lean, the centre-of-mass
// shift for wheelies and stoppies, and the reverse crawl.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Mek::BikeBalance {

// A squared change of local velocity above 500 (m/s)^2 within one step, or rolling backwards
// on the ground faster than maxReverseSpeed.
bool IsCrash(const engine::Vector3& previousLocalVelocity, const engine::Vector3& localVelocity,
             bool grounded, float maxReverseSpeed);

// Signed lean in degrees from the ground normal to the bike's up, about its forward axis:
// negative while the top leans right.
float CurrentLean(const engine::Vector3& groundNormal, const engine::Vector3& up,
                  const engine::Vector3& forward);
// Steering right leans right (negative).
float TargetLean(const engine::AnimationCurve& speedRollAngle, float speed, float horizontal);
// The roll rate (rad/s, positive increases the lean) toward the target lean.
float RollRate(const engine::AnimationCurve& rollAngularLimit, float targetLean, float currentLean);
// Sideways offset of the wheel colliders for a lean.
float WheelOffsetX(float currentLean, float wheelOffsetInMaxRoll);
// The centre of mass for the rider's pitch: forward or back marker, fading with the height
// difference of the wheels (front minus rear, over maxHeightDiff).
engine::Vector3 PitchCenterOfMass(float pitch, float frontHeight, float rearHeight,
                                  float maxHeightDiff, const engine::Vector3& front,
                                  const engine::Vector3& rear, const engine::Vector3& neutral);
// The local forward speed of a reverse crawl after one step.
float ReverseCrawl(float localForwardSpeed, float demand, float targetReverseSpeed, float dt);

}  // namespace Mek::BikeBalance
