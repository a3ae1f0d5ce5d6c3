/*
 * Moves a three-level camera rig in passes that share member state. Initialize binds a vehicle,
 * finds or creates a camera, restores the stored preset and snaps the rig to it. FixedUpdate
 * smooths the speed change; LateUpdate then picks the target angles, turns the rig, moves it to
 * TargetPoint, sets the field of view and places the camera through CheckObstacles and
 * ApplyGForce. A preset change goes through SetNextCamera to a coroutine that owns the camera's
 * local pose until it settles, and LateUpdate leaves that pose alone while softMoveRunning_ is
 * set. LocalCameraPos is the undisturbed camera position that shake, acceleration offset and wall
 * checks start from in each frame.
 */
#include "game/Library/Torvel/Scripts/Camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

namespace Mathf = engine::Mathf;
namespace Quat = engine::Quat;
namespace Vec3 = engine::Vec3;
using engine::Quaternion;
using engine::Vector3;

namespace {

// An arbitrary non-zero pivot: slopes up to 30 degrees keep the camera upright, from 90 degrees
// it follows the ground fully.
constexpr float kUprightSlope = 30.0f;
// This is the width of the blend, not its upper end: 30 + 60 gives the 90 degrees at which the
// ground is followed fully.
constexpr float kFullSlope = 60.0f;

// Destroys the marker's whole game object, not just its transform, and clears the reference so
// that later tests see it as absent. An empty reference is accepted.
void DestroyMarker(engine::Ref<engine::Transform>& marker) {
    if (marker) {
        engine::Destroy(marker->gameObject());
    }
    marker.Reset();
}

}  // namespace

// Turns the markers into stored poses, so it has to run before GetLocalPosition or
// GetLocalRotation can give a useful third-person result. Awake does this for each preset.
void CameraController::CameraPreset::Init() {
    // First-person poses come from the vehicle's anchor, so the markers are dropped unread.
    if (IsFirstPerson) {
        DestroyMarker(MinCameraLocalPosition);
        DestroyMarker(MaxCameraLocalPosition);
        return;
    }
    // The pose must be copied before the marker goes. Without a marker the stored minimum pose
    // keeps the value it already has.
    if (MinCameraLocalPosition) {
        GetMinLocalPosition = MinCameraLocalPosition->localPosition();
        GetMinLocalRotation = MinCameraLocalPosition->localRotation();
        DestroyMarker(MinCameraLocalPosition);
    }
    // With no maximum marker both ends of the blend are equal, and the vehicle's size no longer
    // changes the pose.
    if (!MaxCameraLocalPosition) {
        GetMaxLocalPosition = GetMinLocalPosition;
        GetMaxLocalRotation = GetMinLocalRotation;
    } else {
        GetMaxLocalPosition = MaxCameraLocalPosition->localPosition();
        GetMaxLocalRotation = MaxCameraLocalPosition->localRotation();
        DestroyMarker(MaxCameraLocalPosition);
    }
}

// Gives the vehicle's place between the two sizes as 0 to 1. With sizes 5 and 40, a vehicle of
// 22.5 gives 17.5 / 35 = 0.5, and one of 60 is held at 40 and gives 1.
float CameraController::CameraPreset::SizeT(float targetSize) const {
    const float range = MaxTargetVehicleSize - MinTargetVehicleSize;
    // Equal sizes would divide by zero below; they select the minimum pose.
    if (range == 0.0f) {
        return 0.0f;
    }
    // std::clamp needs its bounds in order, so they are sorted here. The signed range still works
    // for a preset with its sizes reversed: 40 to 5 at size 22.5 gives -17.5 / -35 = 0.5.
    const float size = std::clamp(targetSize, std::min(MinTargetVehicleSize, MaxTargetVehicleSize),
                                  std::max(MinTargetVehicleSize, MaxTargetVehicleSize));
    return Mathf::Clamp01((size - MinTargetVehicleSize) / range);
}

Vector3 CameraController::CameraPreset::GetLocalPosition(float targetSize) const {
    if (IsFirstPerson) {
        return Vec3::Zero;
    }
    return Vec3::Lerp(GetMinLocalPosition, GetMaxLocalPosition, SizeT(targetSize));
}

Quaternion CameraController::CameraPreset::GetLocalRotation(float targetSize) const {
    if (IsFirstPerson) {
        return Quat::Identity;
    }
    return Quat::Slerp(GetMinLocalRotation, GetMaxLocalRotation, SizeT(targetSize));
}

// Returns null for an empty list or an index out of range, including the initial -1, so callers
// test the result. The pointer leads into CameraPresets and is valid only until that vector is
// changed.
const CameraController::CameraPreset* CameraController::ActivePreset() const {
    if (ActivePresetIndex < 0 || ActivePresetIndex >= static_cast<int>(CameraPresets.size())) {
        return nullptr;
    }
    return &CameraPresets[static_cast<std::size_t>(ActivePresetIndex)];
}

// Player 0 uses "CameraIndex0" and player 1 "CameraIndex1", so two rigs keep separate choices.
// Changing the format loses the stored choices.
std::string CameraController::CameraIndexKey() const {
    return "CameraIndex" + std::to_string(PlayerIndex);
}

float CameraController::VehicleSize() const {
    // The package's bikes tow nothing, so the size is the vehicle's own.
    return Vehicle() != nullptr ? Vehicle()->Size() : 0.0f;
}

// Third-person presets pass at once; a first-person one fails when the bound vehicle has no
// FirstPersonCameraPos.
bool CameraController::PresetUsable(const CameraPreset& preset) const {
    // Without a vehicle there is no anchor to test yet; the binding checks again.
    return !preset.IsFirstPerson || Vehicle() == nullptr || Vehicle()->FirstPersonCameraPos;
}

// The first call in a frame fixes the point and later calls get the same one, so all users in that
// frame agree. Setting CurrentFrame to -1 forces a new computation.
Vector3 CameraController::TargetPoint() {
    if (CurrentFrame == engine::Time::frameCount()) {
        return _TargetPoint;
    }
    CurrentFrame = engine::Time::frameCount();
    VehicleController* vehicle = Vehicle();
    const CameraPreset* preset = ActivePreset();
    // With no vehicle or no body to follow, the rig's own position is returned, which leaves the
    // rig where it is.
    if (vehicle == nullptr || vehicle->RB() == nullptr) {
        _TargetPoint = transform().position();
    } else if (preset != nullptr && preset->IsFirstPerson && vehicle->FirstPersonCameraPos) {
        _TargetPoint = vehicle->FirstPersonCameraPos->position();
    } else {
        // The centre of the bounds is in the vehicle's space and has to be transformed to world
        // space.
        _TargetPoint = vehicle->transform().TransformPoint(vehicle->bounds().center);
    }
    return _TargetPoint;
}

// Poses are read before the first snap, because UpdateActiveCamera uses them. The index set here
// is provisional: Initialize replaces it with the stored one.
void CameraController::Awake() {
    for (CameraPreset& preset : CameraPresets) {
        preset.Init();
    }
    ActivePresetIndex = 0;
    UpdateActiveCamera(true);
}

void CameraController::Start() {
    InitializePlayer::Start();
    // An id of 0 means not subscribed, so the handler is added once even if Start runs again. The
    // lambda captures this, which is why OnDestroy removes it.
    if (UserControl && changeViewId_ == 0) {
        changeViewId_ = UserControl->OnChangeViewAction.Add([this] { SetNextCamera(); });
    }
}

void CameraController::OnDestroy() {
    if (UserControl && changeViewId_ != 0) {
        UserControl->OnChangeViewAction.Remove(changeViewId_);
    }
    changeViewId_ = 0;
}

// Covers each object reference declared in this class, including the markers inside the presets. A
// new Ref member needs its own line here, or it keeps pointing at the object it was set to before
// the remap.
void CameraController::RemapReferences(const engine::ObjectRemap& remap) {
    UserControl = remap.Remap(UserControl);
    HorizontalRotation = remap.Remap(HorizontalRotation);
    VerticalRotation = remap.Remap(VerticalRotation);
    CameraParentTransform = remap.Remap(CameraParentTransform);
    MainCamera = remap.Remap(MainCamera);
    for (CameraPreset& preset : CameraPresets) {
        preset.MinCameraLocalPosition = remap.Remap(preset.MinCameraLocalPosition);
        preset.MaxCameraLocalPosition = remap.Remap(preset.MaxCameraLocalPosition);
    }
}

bool CameraController::Initialize(VehicleController* vehicle) {
    // The handler has to come off the old vehicle before the base class binds the new one, since
    // Vehicle() is the only route to it.
    if (Vehicle() != nullptr && resetId_ != 0) {
        Vehicle()->AfterResetVehicleAction.Remove(resetId_);
        resetId_ = 0;
    }
    const bool bound = InitializePlayer::Initialize(vehicle);
    // A failed binding, or a vehicle that is not a car, ends here with none of the camera set-up
    // below.
    if (!bound || Car() == nullptr) {
        return bound;
    }
    // Drops a point cached earlier in this frame for the previous vehicle, so the TargetPoint call
    // below uses the new one.
    CurrentFrame = -1;
    resetId_ = Car()->AfterResetVehicleAction.Add([this] { OnResetCar(); });
    TargetHorizontalRotation = 0.0f;
    TargetVerticalRotation = 0.0f;
    if (HorizontalRotation) {
        HorizontalRotation->SetLocalRotation(Quat::Identity);
    }
    if (VerticalRotation) {
        VerticalRotation->SetLocalRotation(Quat::Identity);
    }
    transform().SetPositionAndRotation(TargetPoint(), Car()->transform().rotation());
    // The camera is looked for in steps: an assigned one, the engine's main camera, an object
    // tagged "MainCamera", and last a new instance of the template. Each step runs only if the
    // ones before it found nothing.
    if (!MainCamera) {
        MainCamera.Reset(engine::Camera::main());
    }
    if (!MainCamera) {
        if (engine::GameObject* tagged = engine::GameObject::FindWithTag("MainCamera", true)) {
            MainCamera.Reset(tagged->GetComponent<engine::Camera>());
        }
    }
    if (!MainCamera) {
        if (const engine::GameObject* source =
                engine::Resources::LoadTemplate(B::resourcesSettings().TorvelMainCamera)) {
            engine::GameObject& camera = engine::Instantiate(*source);
            camera.SetTag("MainCamera");
            // The parent is set first, so that the zero position and identity rotation below are
            // relative to the rig and put the camera exactly on CameraParentTransform.
            if (CameraParentTransform) {
                camera.transform().SetParent(CameraParentTransform.get(), false);
            }
            camera.transform().SetLocalPosition(Vec3::Zero);
            camera.transform().SetLocalRotation(Quat::Identity);
            MainCamera.Reset(camera.GetComponent<engine::Camera>());
        }
    }
    if (MainCamera) {
        // Taken before LateUpdate starts to change the field of view, so that Uninitialize can put
        // it back.
        PreInitializedFOV = MainCamera->fieldOfView();
    }
    ActivePresetIndex = engine::PlayerPrefs::GetInt(CameraIndexKey(), 0);
    // A stored index may not fit the present list, for example 4 with three presets; it falls back
    // to the first.
    if (ActivePresetIndex < 0 || ActivePresetIndex >= static_cast<int>(CameraPresets.size())) {
        ActivePresetIndex = 0;
    }
    UpdateActiveCamera(true);
    return true;
}

// Handler and field of view are dealt with before the base class call, while Vehicle() can still
// be used to unsubscribe.
void CameraController::Uninitialize() {
    if (Vehicle() != nullptr && resetId_ != 0) {
        Vehicle()->AfterResetVehicleAction.Remove(resetId_);
    }
    resetId_ = 0;
    if (MainCamera) {
        MainCamera->SetFieldOfView(PreInitializedFOV);
    }
    InitializePlayer::Uninitialize();
}

// With true the rig snaps to the active preset. With false it only makes sure that the preset is
// usable and leaves the pose to SoftMove.
void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    const CameraPreset* preset = ActivePreset();
    if (preset == nullptr) {
        return;
    }
    if (!PresetUsable(*preset)) {
        // Skip to a usable preset; with none usable, stay on this one rather than loop.
        const bool anyUsable = std::any_of(CameraPresets.begin(), CameraPresets.end(),
                                           [&](const auto& p) { return PresetUsable(p); });
        if (anyUsable) {
            // This calls back into this method through SoftMoveCamera, stepping on until a usable
            // preset is reached; the anyUsable test guarantees an end. The choice is stored and
            // reached by a soft move, even when a snap was asked for.
            SetNextCamera();
        }
        return;
    }
    if (!fastCameraRotation) {
        return;
    }
    if (preset->EnableRotation) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
        if (HorizontalRotation) {
            HorizontalRotation->SetLocalRotation(Quat::Identity);
        }
        if (VerticalRotation) {
            VerticalRotation->SetLocalRotation(Quat::Identity);
        }
    }
    if (!CameraParentTransform) {
        return;
    }
    if (preset->IsFirstPerson) {
        CameraParentTransform->SetLocalPosition(Vec3::Zero);
        CameraParentTransform->SetLocalRotation(Quat::Identity);
        RayDistance = 0.0f;
        LocalCameraPos = Vec3::Zero;
    } else {
        const Vector3 position = preset->GetLocalPosition(VehicleSize());
        CameraParentTransform->SetLocalPosition(position);
        CameraParentTransform->SetLocalRotation(preset->GetLocalRotation(VehicleSize()));
        LocalCameraPos = position;
        // The ray length is kept apart from the camera's actual position, so a camera pulled in by
        // a wall still probes out to its full distance.
        RayDistance = Vec3::Magnitude(position);
    }
}

void CameraController::SetNextCamera() {
    if (CameraPresets.empty()) {
        return;
    }
    // Wraps from the last preset to the first: with three presets, 2 becomes (2 + 1) % 3 = 0.
    ActivePresetIndex = (ActivePresetIndex + 1) % static_cast<int>(CameraPresets.size());
    LimitedHorizontalRotation = 0.0f;
    if (HorizontalRotation) {
        // The first-person view shifts this node sideways when looking back, and the third-person
        // branch of LateUpdate does not write its position, so the shift has to be cleared here.
        HorizontalRotation->SetLocalPosition(Vec3::Zero);
    }
    engine::PlayerPrefs::SetInt(CameraIndexKey(), ActivePresetIndex);
    SoftMoveCamera(true);
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    // This may switch to another preset and start a move of its own, so the running coroutine is
    // tested afterwards, and the move started below reads the final preset.
    UpdateActiveCamera(false);
    if (softMoveRunning_) {
        StopCoroutine(SoftMoveCameraCoroutine);
        softMoveRunning_ = false;
    }
    if (!gameObject().activeInHierarchy() || !CameraParentTransform || ActivePreset() == nullptr) {
        return;
    }
    softMoveRunning_ = true;
    SoftMoveCameraCoroutine = StartCoroutine(SoftMove(needCheckObstacles));
}

// Eases the camera to the active preset's pose, one step at the end of each frame. The caller has
// checked that the preset and CameraParentTransform exist. The preset is copied, so the goal stays
// fixed for the whole move.
engine::Routine CameraController::SoftMove(bool needCheckObstacles) {
    const CameraPreset preset = *ActivePreset();
    const Vector3 targetPosition = preset.GetLocalPosition(VehicleSize());
    const Quaternion targetRotation = preset.GetLocalRotation(VehicleSize());
    // The move goes on from these locals rather than from the transform, because wall checks and
    // the acceleration offset alter the transform each frame and would otherwise feed back into
    // the path.
    Vector3 position = CameraParentTransform->localPosition();
    Quaternion rotation = CameraParentTransform->localRotation();
    while (true) {
        co_await engine::EndOfFrame{};
        if (!CameraParentTransform) {
            break;
        }
        // An interpolation by shares only approaches its goal, so the move ends once it is within
        // 0.00001 units and the rotations nearly match.
        if (Vec3::SqrMagnitude(position - targetPosition) < 1e-10f &&
            Quat::Dot(rotation, targetRotation) > 0.999999f) {
            RayDistance =
                Vec3::Magnitude(CameraParentTransform->localPosition()) + DistanceToObstacle;
            break;
        }
        // A speed of 5 at 0.02 s covers 0.1 of the remaining way per frame. The clamp stops a long
        // frame from overshooting.
        const float t = Mathf::Clamp01(engine::Time::deltaTime() * ChangeCameraSpeed);
        position = Vec3::Lerp(position, targetPosition, t);
        rotation = Quat::Slerp(rotation, targetRotation, t);
        CameraParentTransform->SetLocalPosition(position);
        CameraParentTransform->SetLocalRotation(rotation);
        // CheckObstacles places the camera from this value, so it has to follow the move before
        // the check below.
        LocalCameraPos = position;
        RayDistance = Vec3::Magnitude(position) + DistanceToObstacle;
        if (!(needCheckObstacles && CheckObstacles())) {
            ApplyGForce();
        }
    }
    softMoveRunning_ = false;
}

void CameraController::FixedUpdate() {
    if (Vehicle() == nullptr || ActivePreset() == nullptr) {
        return;
    }
    const float speed = Vehicle()->CurrentSpeed();
    // A running average of the speed gained per physics step. At a steady gain of 0.2 and a
    // GForceLerp of 0.01, the first step adds 0.002 and the value creeps towards 0.2; this hides
    // single-step jolts from the camera.
    CarSpeedDelta +=
        (speed - PrevCarSpeed - CarSpeedDelta) * Mathf::Clamp01(ActivePreset()->GForceLerp);
    PrevCarSpeed = speed;
}

// Works in two stages: first the look angles, by priority of manual look, its hold time,
// standstill or flight, reverse gear and slide; then the rotation of the rig itself. LateUpdate
// applies the angles to the child nodes. Vehicle() must not be null.
void CameraController::UpdateRotation(const CameraPreset& preset, float dt) {
    VehicleController& vehicle = *Vehicle();
    const Vector3 velocity = vehicle.RB() != nullptr ? vehicle.RB()->velocity() : Vec3::Zero;
    const Vector3 flat{velocity.x, 0.0f, velocity.z};
    const float speed = vehicle.CurrentSpeed();
    const float va = vehicle.VelocityAngle();
    const bool grounded = vehicle.VehicleIsGrounded();

    engine::Vector2 delta{0.0f};
    if (UserControl) {
        delta = UserControl->ViewDelta();
        ManualRotation = UserControl->ManualCameraRotation();
    }
    if (ManualRotation) {
        // A new look starts from straight ahead rather than from the angle that a slide or reverse
        // gear had set. While the timer runs, movements add up.
        if (TimerAfterMouseMove <= 0.0f) {
            TargetHorizontalRotation = 0.0f;
            TargetVerticalRotation = 0.0f;
        }
        TargetHorizontalRotation += delta.x;
        TargetVerticalRotation = std::clamp(TargetVerticalRotation - delta.y,
                                            preset.MinVerticalAngle, preset.MaxVerticalAngle);
        TimerAfterMouseMove = DellayAfterMouseMove;
    } else if (TimerAfterMouseMove > 0.0f) {
        // The free look holds while the vehicle stands.
        if (speed > 1.0f) {
            TimerAfterMouseMove -= dt;
        }
    } else if (Vec3::SqrMagnitude(flat) <= 0.1f || !grounded) {
        TargetVerticalRotation = 0.0f;
        TargetHorizontalRotation = 0.0f;
    } else if (Car() != nullptr && Car()->CurrentGear() < 0) {
        // The first-person angle is blended as a plain number, so its sign decides which way the
        // view turns: an anchor on the right turns to the left, any other to the right.
        const bool anchorOnRight = preset.IsFirstPerson && vehicle.FirstPersonCameraPos &&
                                   vehicle.FirstPersonCameraPos->localPosition().x > 0.0f;
        TargetHorizontalRotation = anchorOnRight ? -180.0f : 180.0f;
    } else if (speed > 1.0f) {
        // Up to 90 degrees of slide the view takes only its share; from there to 180 it blends to
        // the full angle. With a multiplier of 0.5, 60 degrees gives 30, 135 gives 67.5 + 67.5 *
        // 0.5 = 101.25, and 180 gives 180.
        const float share = va * preset.AdditionalRotationMultiplier;
        TargetHorizontalRotation =
            share + (va - share) * Mathf::Clamp01((std::abs(va) - 90.0f) / 90.0f);
    }

    Quaternion wanted;
    const Vector3 forward = vehicle.transform().forward();
    if (preset.IsFirstPerson && vehicle.FirstPersonCameraPos) {
        wanted = vehicle.FirstPersonCameraPos->rotation();
    } else if (preset.OnlyYRotation) {
        wanted = Quat::LookRotation({forward.x, 0.0f, forward.z}, Vec3::Up);
    } else if (!grounded && speed > 1.0f && Vec3::SqrMagnitude(flat) > 0.1f) {
        // In flight the rig looks along the velocity, so the spin of the vehicle does not turn the
        // view.
        wanted = Quat::LookRotation(velocity, Vec3::Up);
    } else {
        Vector3 normal{0.0f};
        int groundedWheels = 0;
        for (const engine::Ref<Wheel>& wheel : vehicle.Wheels) {
            if (wheel && wheel->IsGrounded()) {
                normal = normal + wheel->GetHit().normal;
                ++groundedWheels;
            }
        }
        // The normals of the wheels on the ground are summed and normalised to their mean
        // direction; with no wheel down, world up avoids normalising a zero vector.
        normal = groundedWheels > 0 ? Vec3::Normalized(normal) : Vec3::Up;
        const float slope = Vec3::Angle(normal, Vec3::Up);
        // A slope of 60 degrees gives (60 - 30) / 60 = 0.5, halfway between world up and the
        // ground's normal.
        const Vector3 up =
            Vec3::Lerp(Vec3::Up, normal, Mathf::Clamp01((slope - kUprightSlope) / kFullSlope));
        wanted = Quat::LookRotation(forward, up);
    }
    transform().SetRotation(
        Quat::Slerp(transform().rotation(), wanted, Mathf::Clamp01(preset.SetRotationSpeed * dt)));
}

// The order matters: angles and rig rotation first, then the rig's position, then the wall check,
// which casts from that position. UpdateEffects comes last, so a new shake offset shows at the
// next placement.
void CameraController::LateUpdate() {
    const CameraPreset* active = ActivePreset();
    if (Vehicle() == nullptr || active == nullptr) {
        return;
    }
    const CameraPreset& preset = *active;
    const float dt = engine::Time::deltaTime();
    // The look nodes use unscaled time and keep turning when the time scale is zero, while the
    // rig's own rotation and the field of view use scaled time.
    const float unscaled = engine::Time::unscaledDeltaTime();
    if (!preset.EnableRotation) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
        transform().SetRotation(Quat::Slerp(transform().rotation(), Quat::Identity,
                                            Mathf::Clamp01(preset.SetRotationSpeed * dt)));
    } else {
        UpdateRotation(preset, dt);
    }
    if (HorizontalRotation) {
        if (preset.IsFirstPerson) {
            // The angle is blended as a number and held within the limit, so a target of 180 with
            // a limit of 170 stops at 170 instead of passing straight behind.
            const float limit = preset.LookingBackLimitAngle;
            if (std::abs(TargetHorizontalRotation) != limit) {
                LimitedHorizontalRotation = Mathf::Lerp(
                    LimitedHorizontalRotation, std::clamp(TargetHorizontalRotation, -limit, limit),
                    Mathf::Clamp01(unscaled * preset.SetRotationSpeed));
            }
            HorizontalRotation->SetLocalRotation(
                Quat::AngleAxis(LimitedHorizontalRotation, Vec3::Up));
            // The sideways shift grows with the angle: with a limit of 170 and an offset of 0.15,
            // 85 degrees gives 0.075. A limit of zero would divide by zero and gives no shift.
            HorizontalRotation->SetLocalPosition(
                {limit != 0.0f ? LimitedHorizontalRotation * preset.LookingBackXOffset / limit
                               : 0.0f,
                 0.0f, 0.0f});
        } else {
            HorizontalRotation->SetLocalRotation(
                Quat::Slerp(HorizontalRotation->localRotation(),
                            Quat::AngleAxis(TargetHorizontalRotation, Vec3::Up),
                            Mathf::Clamp01(unscaled * preset.SetRotationSpeed)));
        }
    }
    if (VerticalRotation) {
        VerticalRotation->SetLocalRotation(Quat::Slerp(
            VerticalRotation->localRotation(), Quat::AngleAxis(TargetVerticalRotation, Vec3::Right),
            Mathf::Clamp01(unscaled * preset.SetRotationSpeed)));
    }
    const float speed = Vehicle()->CurrentSpeed();
    const float k = Mathf::Clamp01(speed / 100.0f);
    Vector3 position = TargetPoint();
    if (preset.VelocityMultiplier > 0.0f) {
        // Moves the rig ahead of the vehicle with speed: a multiplier of 2 at speed 50 gives 1
        // unit, and from speed 100 on it stays at 2.
        position = position + Vehicle()->transform().forward() * (preset.VelocityMultiplier * k);
    }
    transform().SetPosition(position);
    if (MainCamera) {
        const float boost = Car() != nullptr && Car()->InBoost()
                                ? Mathf::Clamp01(Car()->CurrentAcceleration())
                                : 0.0f;
        // At 60 standard, 75 boost and a speed offset of 30, speed 50 without boost gives 60 + 15
        // = 75; full boost at speed 100 gives 60 + 15 + 30 = 105.
        const float wanted = preset.StandardFOV + boost * (preset.BoostFOV - preset.StandardFOV) +
                             k * preset.SpeedFOVOffset;
        MainCamera->SetFieldOfView(Mathf::Lerp(MainCamera->fieldOfView(), wanted,
                                               Mathf::Clamp01(preset.ChangeFovSpeed * dt)));
    }
    // During a soft move the coroutine places the camera itself; doing it here as well would apply
    // the acceleration offset twice.
    if (!softMoveRunning_ && !CheckObstacles()) {
        ApplyGForce();
    }
    UpdateEffects();
}

// Places the camera and returns true only when a wall decided its position. Callers then skip
// ApplyGForce, which could push the camera back into the wall.
bool CameraController::CheckObstacles() {
    const CameraPreset* preset = ActivePreset();
    if (!CameraParentTransform || preset == nullptr) {
        return false;
    }
    const auto place = [&] {
        // Writes the position afresh from LocalCameraPos, which also removes the last frame's
        // acceleration offset; without this the offset would add up.
        CameraParentTransform->SetLocalPosition(LocalCameraPos + CurrentShakeCameraPos);
        return false;
    };
    if (!preset->CheckObstacles) {
        return place();
    }
    const Vector3 rig = transform().position();
    const Vector3 offset = CameraParentTransform->position() - rig;
    // A camera on the rig's origin, as in first person without shake, gives no direction to cast
    // in.
    if (Vec3::SqrMagnitude(offset) <= 0.0f) {
        return place();
    }
    const Vector3 direction = Vec3::Normalized(offset);
    // The ray starts 0.2 out from the rig and is shortened by the same amount, so it still ends at
    // RayDistance; the maximum keeps the length from going negative.
    const int count = engine::Physics::RaycastNonAlloc(
        rig + direction * 0.2f, direction, Hits, std::max(0.0f, RayDistance - 0.2f), ObstacleMask);
    const engine::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = Hits[static_cast<std::size_t>(i)];
        // Triggers and moving bodies (other vehicles, props) do not push the camera in.
        if (!hit.collider || hit.collider->isTrigger() || hit.rigidbody() != nullptr) {
            continue;
        }
        // The hits are not taken to be in order of distance, so the nearest is searched for.
        if (nearest == nullptr || hit.distance < nearest->distance) {
            nearest = &hit;
        }
    }
    if (nearest == nullptr) {
        return place();
    }
    Hit = *nearest;
    // Steps back from the wall, but no further than the rig itself: a hit 3 units away with a
    // distance of 0.1 puts the camera at 2.9.
    const float back = std::min(DistanceToObstacle, Vec3::Distance(Hit.point, rig));
    CameraParentTransform->SetPosition(Hit.point - direction * back);
    return true;
}

// Shifts the camera from where it now stands, so the position must have been written afresh in the
// same frame, by CheckObstacles or SoftMove.
void CameraController::ApplyGForce() {
    const CameraPreset* preset = ActivePreset();
    if (preset == nullptr || !preset->EnableGForceOffset || !CameraParentTransform) {
        return;
    }
    const float multiplier =
        CarSpeedDelta > 0.0f ? preset->AccelerationGForceMultiplier : preset->BrakeGForceMultiplier;
    Vector3 local = CameraParentTransform->localPosition();
    // A positive delta moves the camera back and a negative one moves it forward: 0.05 * 20 is 1
    // unit back, and -0.05 * 10 is half a unit forward.
    local.z -= CarSpeedDelta * multiplier;
    CameraParentTransform->SetLocalPosition(local);
}

// The shake wanders towards a random point and picks the next one on arrival. Both the reach and
// the pace grow with k.
void CameraController::UpdateEffects() {
    const CameraPreset* preset = ActivePreset();
    if (preset == nullptr || Vehicle() == nullptr) {
        return;
    }
    if (!preset->EnableShake) {
        CurrentShakeCameraPos = Vec3::Zero;
        return;
    }
    const float speed = Vehicle()->CurrentSpeed();
    const float range = preset->MaxSpeedForMaxShake - preset->MinSpeedForStartShake;
    // With a start of 15 and a maximum at 60, speed 37.5 gives 0.5: half the radius and half the
    // pace. An empty range counts as full shake instead of dividing by zero.
    float k =
        range != 0.0f ? Mathf::Clamp01((speed - preset->MinSpeedForStartShake) / range) : 1.0f;
    if (speed < preset->MinSpeedForStartShake) {
        TargetShakeCameraPos = Vec3::Zero;
        // Below the starting speed k would be 0 and the offset would freeze; full pace brings it
        // back to zero.
        k = 1.0f;
    } else if (Vec3::SqrMagnitude(CurrentShakeCameraPos - TargetShakeCameraPos) < 1e-10f) {
        const engine::Vector2 r = preset->ShakeCameraRadius;
        TargetShakeCameraPos = {k * random_.Range(-r.x, r.x), k * random_.Range(-r.y, r.y), 0.0f};
    }
    CurrentShakeCameraPos = Vec3::MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos,
                                              k * preset->ShakeSpeed * engine::Time::deltaTime());
}

void CameraController::OnResetCar() {
    transform().SetPosition(TargetPoint());
    const CameraPreset* preset = ActivePreset();
    // A view that the player has turned by hand is kept over a reset while its hold time runs;
    // otherwise the rig snaps back to the preset.
    if (preset != nullptr && preset->EnableRotation && !CameraWasRotatedManually()) {
        UpdateActiveCamera(true);
    }
}

}  // namespace Mek
