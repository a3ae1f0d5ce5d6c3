#pragma once
// The garage stage's cameras: one or more virtual cameras per camera mode, laid out in the
// stage template. A screen asks for its mode (SetupCameraMode); the entry serving it gets the
// higher priority and the camera brain blends over to it. A free-look entry starts at its axis
// values each time its mode becomes current. A mode asked for before a display bike stands is
// kept and applied when the bike arrives (a new stage otherwise starts in Main).
#include <optional>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Scripts/Singleton/Singleton.h"

class FreelookCamController;

class GarageCamController final : public GameSDK::Singleton::Singleton<GarageCamController> {
public:
    enum class CameraMode {
        None = 0,
        Main = 1,
        Garage = 2,
        Upgrade = 3,
        Skin = 4,
        Racer = 5,
        UpgradeSpeed = 6,
        UpgradeAcceleration = 7,
        UpgradeHandling = 8,
        UpgradeBrake = 9,
    };

    struct FreeLookItem {
        engine::Ref<engine::VirtualCamera> camera;
        float xValue = 0.0f;
        float yValue = 0.5f;
        CameraMode mode = CameraMode::None;
    };

    static constexpr int kActivePriority = 10;
    static constexpr int kIdlePriority = 1;

    std::vector<FreeLookItem> freelookList;
    engine::Ref<FreelookCamController> freelookCamController;
    engine::Ref<engine::GameObject> vehObject;

    CameraMode CurrentCameraMode() const { return currentCameraMode_; }
    // The mode waiting for a display bike, if any.
    static std::optional<CameraMode> PendingCameraMode() { return pendingMode_; }
    // Drops a waiting mode (a run that starts over, and tests).
    static void ClearPendingCameraMode() { pendingMode_.reset(); }

    void SetupCameraMode(CameraMode mode);
    // The screens' way in: the stage's controller takes the mode at once, or, while no stage
    // stands (before the first, after a race removed it), the mode waits for the next stage's
    // bike; no controller is made for nothing in the meantime.
    static void Request(CameraMode mode);
    void SetVehicleObject(engine::GameObject* bike);
    void UpdateFreeLookCamera(CameraMode mode);
    const FreeLookItem* GetCameraByMode(CameraMode mode) const;
    void SetActiveCamera(const FreeLookItem& item);
    void SetCurrentCameraMode(CameraMode mode) { currentCameraMode_ = mode; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    CameraMode currentCameraMode_ = CameraMode::None;
    // Kept across stages: a screen may ask before the stage, or its bike, exists.
    static inline std::optional<CameraMode> pendingMode_;
};
