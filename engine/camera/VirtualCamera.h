#pragma once
// A virtual camera: a placement the camera brain can show. Enabled cameras compete by priority
// (ties go to the most recently enabled). Each brain update of a live camera runs its pipeline:
// body (with a follow target: the target's position plus the follow offset in the binding's
// frame, damped per axis; an OrbitalTransposer turns the offset by its heading), aim (with a
// look-at target: facing it, optionally damped), then its extensions (noise, camera offset)
// and the lens's dutch. Without a follow target or body the camera stands where its transform
// is; without a look-at target or aim it faces as its transform does. The pose of body and aim
// is written back to the transform, so a camera's transform shows where it is.
#include "engine/camera/CameraExtension.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// The frame in which the follow offset and its damping are measured.
enum class BindingMode {
    WorldSpace,               // the world's axes
    LockToTarget,             // the target's full rotation
    LockToTargetWithWorldUp,  // the target's heading only (no pitch or roll)
};

enum class BodyMode { DoNothing, Transposer };
enum class AimMode { DoNothing, LookAt };

struct TransposerSettings {
    BindingMode bindingMode = BindingMode::LockToTargetWithWorldUp;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
    // Seconds to close 99 % of a gap along each axis of the binding frame; 0 follows rigidly.
    Vector3 damping{1.0f, 1.0f, 1.0f};
    // Seconds for the binding frame to turn 99 % of the way with the target.
    float angularDamping = 0.0f;
};

struct AimSettings {
    // Added to the look-at target's position, in the target's own frame.
    Vector3 trackedObjectOffset{};
    // Seconds to turn 99 % of the way onto the target; 0 faces it at once.
    float damping = 0.0f;
};

class VirtualCamera : public Behaviour {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;
    BodyMode bodyMode = BodyMode::Transposer;
    TransposerSettings body;
    AimMode aimMode = AimMode::LookAt;
    AimSettings aim;

    // The state of the last update (its transform's pose before the first).
    const CameraState& state() const { return state_; }

    // The rotation the camera shows, before noise and dutch. Writing it turns the camera (its
    // transform too) at once; a camera without aim keeps that rotation, a camera that aims at
    // a target faces the target again at its next update.
    Quaternion finalRotation() const { return rawRotation_; }
    void SetFinalRotation(const Quaternion& rotation);

    // Runs the pipeline for deltaTime seconds (0: nothing moves that is damped). Called by the
    // brain for the cameras it shows or blends.
    void UpdateCameraState(const Vector3& worldUp, float deltaTime);
    // The next update starts afresh: no damping from where the camera last was.
    void InvalidateState() { previousValid_ = false; }
    bool previousStateIsValid() const { return previousValid_; }

    // Order of enabling, for priority ties (larger: enabled later).
    long activationOrder() const { return activationOrder_; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    Quaternion BindingRotation(const Transform& target, const Vector3& up) const;
    void RunExtensions(CameraStage stage, CameraState& state, float deltaTime);

    CameraState state_;
    Quaternion rawRotation_ = Quat::Identity;
    Vector3 previousPosition_{};
    Quaternion previousBinding_ = Quat::Identity;
    Quaternion previousAim_ = Quat::Identity;
    bool previousValid_ = false;
    long activationOrder_ = 0;
};

}  // namespace engine
