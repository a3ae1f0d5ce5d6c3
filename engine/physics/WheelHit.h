#pragma once
// A wheel's contact with the ground in the last physics step, as GetGroundHit reports it.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct WheelHit {
    Vector3 point{};        // contact point on the ground
    Vector3 normal{};       // ground normal there
    Vector3 forwardDir{};   // rolling direction along the ground
    Vector3 sidewaysDir{};  // right of forwardDir along the ground
    float force = 0.0f;     // suspension force pressing the tyre down, newtons
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;  // the ground collider
};

}  // namespace engine
