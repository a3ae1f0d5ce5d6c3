/*
 * Drives small scene props, each from its own engine callback: bodies advance in FixedUpdate by
 * the fixed step, while aiming and the frame readout wait for LateUpdate. The components do not
 * call each other. Those that use a body or a text look it up on their own object in Start, so it
 * has to be attached by then.
 */
#include "game/Library/Torvel/Scripts/Demo/DemoProps.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

namespace Mek {

void MoveRB::Start() {
    // The end points are converted once, so a parent that moves later does not carry the path with
    // it.
    const engine::Transform* parent = transform().parent();
    GlobalStartPosition = parent != nullptr ? parent->TransformPoint(StartPosition) : StartPosition;
    GlobalEndPosition = parent != nullptr ? parent->TransformPoint(EndPosition) : EndPosition;
    RB.Reset(gameObject().GetComponent<engine::Rigidbody>());
    if (RB) {
        RB->SetPosition(GlobalStartPosition);
    } else {
        transform().SetPosition(GlobalStartPosition);
    }
    TargetPosition = GlobalEndPosition;
}

void MoveRB::FixedUpdate() {
    const engine::Vector3 position = RB ? RB->position() : transform().position();
    // The limit is on the squared distance, so 1e-10 means 1e-5 m. MoveTowards does not overshoot:
    // the body stops on the target and turns back in the next step.
    if (engine::Vec3::SqrMagnitude(position - TargetPosition) < 1e-10f) {
        TargetPosition =
            TargetPosition == GlobalStartPosition ? GlobalEndPosition : GlobalStartPosition;
    }
    const engine::Vector3 next =
        engine::Vec3::MoveTowards(position, TargetPosition, Speed * engine::Time::fixedDeltaTime());
    if (RB && UseRBMovePosition) {
        RB->MovePosition(next);
    } else if (RB) {
        RB->SetPosition(next);
    } else {
        transform().SetPosition(next);
    }
}

void RotateRB::Start() {
    RB.Reset(gameObject().GetComponent<engine::Rigidbody>());
}

void RotateRB::FixedUpdate() {
    if (!RB) {
        return;
    }
    // Multiplying on the right turns about the body's own axes; 45 degrees a second with a 0.02 s
    // step adds 0.9 degrees.
    RB->MoveRotation(RB->rotation() *
                     engine::Quat::Euler(RotateVelocity * engine::Time::fixedDeltaTime()));
}

void LookAtTransform::LateUpdate() {
    if (!TargetTransform) {
        return;
    }
    engine::Vector3 direction = TargetTransform->position() - transform().position();
    // The result is set as a local rotation, so the direction must be in the parent's space first;
    // LocalPositionOffset is added in that space too.
    if (const engine::Transform* parent = transform().parent()) {
        direction = parent->InverseTransformDirection(direction);
    }
    transform().SetLocalRotation(
        engine::Quat::LookRotation(direction + LocalPositionOffset, {0.0f, 1.0f, 0.0f}) *
        engine::Quat::Euler(RotationOffset));
}

void LookAtTransform::RemapReferences(const engine::ObjectRemap& remap) {
    TargetTransform = remap.Remap(TargetTransform);
    ParentTransform = remap.Remap(ParentTransform);
}

void FPSCounter::Start() {
    Text.Reset(gameObject().GetComponent<engine::Text>());
}

void FPSCounter::LateUpdate() {
    if (Timer < UpdateTime) {
        Timer += engine::Time::deltaTime();
        ++FpsCount;
        return;
    }
    if (Text && Timer > 0.0f) {
        // deltaTime is scaled, so the time scale is multiplied back in. At 60 real frames a second
        // and half speed, 36 frames fill 0.3 s of Timer, and 0.5 * 36 / 0.3 gives 60.
        const float fps = engine::Time::timeScale() * static_cast<float>(FpsCount) / Timer;
        // Halves go to the even neighbour, as the default rounding mode does.
        Text->SetText(std::to_string(static_cast<int>(std::nearbyint(fps))));
    }
    FpsCount = 0;
    Timer = 0.0f;
}

}  // namespace Mek
