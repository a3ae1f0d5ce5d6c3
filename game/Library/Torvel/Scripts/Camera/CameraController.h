#pragma once
// The player rig's chase and first-person camera: follows the bound vehicle after every frame's
// updates, turns with it (flat, along the ground, along the flight, or with the first-person
// anchor), looks back in reverse and into slides, lets the player look around for a while,
// widens the view with speed and boost, leans with acceleration, shakes at speed and stays in
// front of walls. The presets cycle and the chosen one is remembered per player. The rig root
// carries HorizontalRotation > VerticalRotation > CameraParentTransform > the camera.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "game/Library/Torvel/Scripts/Player/InitializePlayer.h"

namespace engine {
class Camera;
}

namespace Mek {

class CarControllerInput;

class CameraController : public InitializePlayer {
public:
    struct CameraPreset {
        std::string PresetName;
        bool IsFirstPerson = false;
        bool CheckObstacles = false;
        float LookingBackLimitAngle = 170.0f;
        float LookingBackXOffset = 0.15f;
        // Markers whose local poses are read once, then destroyed.
        engine::Ref<engine::Transform> MinCameraLocalPosition;
        engine::Ref<engine::Transform> MaxCameraLocalPosition;
        float MinTargetVehicleSize = 5.0f;
        float MaxTargetVehicleSize = 40.0f;
        float VelocityMultiplier = 0.0f;
        bool EnableGForceOffset = false;
        float AccelerationGForceMultiplier = 20.0f;
        float BrakeGForceMultiplier = 10.0f;
        float GForceLerp = 0.01f;
        bool EnableRotation = false;
        bool OnlyYRotation = false;
        float MinVerticalAngle = -15.0f;
        float MaxVerticalAngle = 40.0f;
        float SetRotationSpeed = 5.0f;
        float AdditionalRotationMultiplier = 0.5f;
        float StandardFOV = 60.0f;
        float BoostFOV = 75.0f;
        float SpeedFOVOffset = 30.0f;
        float ChangeFovSpeed = 5.0f;
        float SplitScreenFOVMultiplayer = 0.66f;
        bool EnableShake = true;
        engine::Vector2 ShakeCameraRadius{0.08f, 0.08f};
        float ShakeSpeed = 1.0f;
        float MinSpeedForStartShake = 15.0f;
        float MaxSpeedForMaxShake = 60.0f;
        engine::Vector3 GetMinLocalPosition{0.0f};
        engine::Quaternion GetMinLocalRotation = engine::Quat::Identity;
        engine::Vector3 GetMaxLocalPosition{0.0f};
        engine::Quaternion GetMaxLocalRotation = engine::Quat::Identity;

        void Init();
        engine::Vector3 GetLocalPosition(float targetSize) const;
        engine::Quaternion GetLocalRotation(float targetSize) const;

    private:
        float SizeT(float targetSize) const;
    };

    engine::Ref<CarControllerInput> UserControl;
    std::vector<CameraPreset> CameraPresets;
    engine::Ref<engine::Transform> HorizontalRotation;
    engine::Ref<engine::Transform> VerticalRotation;
    engine::Ref<engine::Transform> CameraParentTransform;
    engine::Ref<engine::Camera> MainCamera;
    float ChangeCameraSpeed = 5.0f;
    float DellayAfterMouseMove = 5.0f;
    int ObstacleMask = ~0;
    float DistanceToObstacle = 0.1f;
    engine::Vector2 CameraRectSize{1.0f, 0.5f};
    engine::Vector2 CameraRectPosP1{0.0f, 0.5f};
    engine::Vector2 CameraRectPosP2{0.0f, 0.0f};
    int ActivePresetIndex = -1;
    int PlayerIndex = 0;

    bool CameraWasRotatedManually() const { return TimerAfterMouseMove > 0.0f; }
    const CameraPreset* ActivePreset() const;
    // The followed point of this frame (computed once a frame).
    engine::Vector3 TargetPoint();
    float TimerAfterMouseMove = 0.0f;
    float TargetHorizontalRotation = 0.0f;
    float LimitedHorizontalRotation = 0.0f;
    float TargetVerticalRotation = 0.0f;
    float CarSpeedDelta = 0.0f;
    float PrevCarSpeed = 0.0f;
    float PreInitializedFOV = 60.0f;
    engine::Vector3 LocalCameraPos{0.0f};
    engine::Vector3 CurrentShakeCameraPos{0.0f};
    engine::Vector3 TargetShakeCameraPos{0.0f};
    float RayDistance = 0.0f;
    bool ManualRotation = false;

    // The preference key of this player's preset.
    std::string CameraIndexKey() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;

    void SetNextCamera();
    void SoftMoveCamera() { SoftMoveCamera(true); }
    void SoftMoveCamera(bool needCheckObstacles);
    void UpdateActiveCamera(bool fastCameraRotation);
    bool CheckObstacles();
    void ApplyGForce();
    void UpdateEffects();
    void OnResetCar();

private:
    float VehicleSize() const;
    bool PresetUsable(const CameraPreset& preset) const;
    engine::Routine SoftMove(bool needCheckObstacles);
    void UpdateRotation(const CameraPreset& preset, float dt);

    int CurrentFrame = -1;
    engine::Vector3 _TargetPoint{0.0f};
    engine::Coroutine SoftMoveCameraCoroutine;
    bool softMoveRunning_ = false;
    engine::RaycastHit Hit;
    std::array<engine::RaycastHit, 4> Hits{};
    int changeViewId_ = 0;
    int resetId_ = 0;
    engine::Random random_{0x5eedu};
};

}  // namespace Mek
