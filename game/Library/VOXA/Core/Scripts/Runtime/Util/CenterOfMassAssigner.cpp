/*
 * Finds the body once in Start, then compares the marker's position with its centre of mass in
 * each FixedUpdate.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/CenterOfMassAssigner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace VOXA {

void CenterOfMassAssigner::Start() {
    _rigid = gameObject().GetComponentInParent<engine::Rigidbody>();
}

void CenterOfMassAssigner::FixedUpdate() {
    engine::Rigidbody* body = _rigid.get();
    if (body == nullptr) {
        return;
    }
    const engine::Vector3 local = body->transform().InverseTransformPoint(transform().position());
    const engine::Vector3 gap = local - body->centerOfMass();
    // The gap is squared, so moves under about 0.00001 units don't set the centre again.
    if (glm::dot(gap, gap) >= 1e-10f) {
        body->SetCenterOfMass(local);
    }
}

}  // namespace VOXA
