/*
 * Reads a rigid body's speed and direction of travel from its velocity, and sets or clears that
 * velocity. Metres per second is the common unit: the other two readings scale SpeedInMPS, and
 * SetSpeed divides by the same factors.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"

#include <glm/geometric.hpp>

namespace VOXA::Extensions {

float BodyExtensions::SpeedInMPS(const IRigidbody& body) {
    return glm::length(body.velocity());
}

float BodyExtensions::SpeedInKPH(const IRigidbody& body) {
    return SpeedInMPS(body) * 3.6f;
}

float BodyExtensions::SpeedInMPH(const IRigidbody& body) {
    return SpeedInMPS(body) * 2.237f;
}

void BodyExtensions::SetSpeed(IRigidbody& body, float speed, SpeedUnit unit) {
    // Every unit but MPH is divided by 3.6, so 36 becomes 10 m/s.
    const float metresPerSecond = unit == SpeedUnit::MPH ? speed / 2.237f : speed / 3.6f;
    // Replaces the whole velocity, so sideways and vertical motion is lost.
    body.SetVelocity(body.forward() * metresPerSecond);
}

void BodyExtensions::ResetVelocity(IRigidbody* body) {
    if (body == nullptr) {
        return;
    }
    body->SetVelocity(engine::Vector3{});
    body->SetAngularVelocity(engine::Vector3{});
}

int BodyExtensions::TravelDirection(const IRigidbody& body) {
    // The velocity's component along the body's own forward axis is its local z.
    const float localZ = glm::dot(body.velocity(), body.forward());
    if (localZ > 0.0f) {
        return 1;
    }
    return localZ < 0.0f ? -1 : 0;
}

}  // namespace VOXA::Extensions
