#pragma once
// Small props of the package's demo scenes: a moving platform, a spinning body, a transform that
// keeps looking at a target and a frame-rate readout.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {
class Rigidbody;
class Text;
}  // namespace engine

namespace Mek {

// A body that travels back and forth between two points of its parent's space at Speed m/s.
class MoveRB : public engine::Behaviour {
public:
    engine::Vector3 StartPosition{};
    engine::Vector3 EndPosition{};
    float Speed = 10.0f;
    // Move through the body's interpolated move instead of setting its position.
    bool UseRBMovePosition = false;
    engine::Vector3 GlobalStartPosition{};
    engine::Vector3 GlobalEndPosition{};
    engine::Vector3 TargetPosition{};
    engine::Ref<engine::Rigidbody> RB;

    void Start() override;
    void FixedUpdate() override;
};

// A kinematic body turning at RotateVelocity degrees a second about x, y and z.
class RotateRB : public engine::Behaviour {
public:
    engine::Vector3 RotateVelocity{};
    engine::Ref<engine::Rigidbody> RB;

    void Start() override;
    void FixedUpdate() override;
};

// Turns toward its target after every frame's updates, in its parent's space.
class LookAtTransform : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 LocalPositionOffset{};
    // Euler degrees applied after looking at the target.
    engine::Vector3 RotationOffset{};
    // Kept for scenes that set it; the parent of the object is used.
    engine::Ref<engine::Transform> ParentTransform;

    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// Frames per second of the last UpdateTime seconds, in the text on the same object.
class FPSCounter : public engine::Behaviour {
public:
    float UpdateTime = 0.3f;
    engine::Ref<engine::Text> Text;
    int FpsCount = 0;
    float Timer = 0.0f;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace Mek
