#pragma once
// The race camera of a race scene: one virtual camera per configured perspective, all pointed
// at the marker points of the followed vehicle; the player steps through the perspectives (the
// choice is kept in the kit save) and through the other racers; in cinematic states the track's
// route cameras take the view. The scene camera's brain shows whichever is highest. Owns the
// perspective copies it makes (under the kit's run-time root) and clears them when it goes.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraPerspectiveTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCameraTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace engine {
class VirtualCamera;
}

namespace VOXA {

class ReverseCamera;
class VOXAEntity;

class CameraManager : public Singleton<CameraManager> {
public:
    // Optional; when empty the general settings' cameraSettings are used.
    std::shared_ptr<CameraSettings> settings;
    engine::Ref<engine::CameraBrain> cameraBrain;

    engine::CameraBrain* Camera() const { return cameraBrain.get(); }
    // `settings`, else the general settings' cameraSettings; none when neither exists.
    CameraSettings* Settings() const;
    engine::Transform* Target() const { return _target.get(); }
    VOXAEntity* FocusedEntity() const;
    // The focused entity's index in the whole entity set (virtual entities included), -1 when
    // the target is no entity. Outlives scenes.
    static int FocusedIndex() { return focusedIndex_; }
    static void SetFocusedIndex(int index) { focusedIndex_ = index; }

    void SetTarget(engine::Transform* target);
    void ChangeTarget(int direction);
    void ChangePerspective(int direction);
    void UpdatePerspective();
    void SetRouteCameras(CameraRoute* camRoute);
    void ToggleRouteCameras(bool toggle);
    void SetUpdateMethod(engine::BrainUpdateMethod method);
    void UpdateAudioMixerProperties(float volume, float lowPassFrequency);
    void UpdateFocusedIndex();
    void DisableCameras();
    CameraPerspective* GetCurrentPerspective() const;
    CameraPerspectiveTarget* GetCurrentPerspectiveTarget() const;

    // The camera controls the input manager's events call.
    void CyclePerspective() { ChangePerspective(1); }
    void NextTarget() { ChangeTarget(1); }
    void PreviousTarget() { ChangeTarget(-1); }
    // Holding look-back: the rear-view camera takes the screen where the perspective allows.
    void SetLookBack(bool lookBack);

    bool RouteCamerasEnabled() const { return _routeCamerasEnabled; }
    bool InReplay() const { return _inReplay; }
    int PerspectiveIndex() const { return _perspectiveIndex; }
    const std::vector<std::shared_ptr<CameraPerspective>>& AvailablePerspectives() const {
        return _availablePerspectives;
    }
    CameraRoute* RegisteredRoute() const { return _cameraRoute.get(); }
    ReverseCamera* RearViewCamera() const { return _reverseCamera.get(); }
    // The virtual camera of a perspective's copy, or none.
    static engine::VirtualCamera* RuntimeCamera(const CameraPerspective& perspective);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnEntityRemoved(VOXAEntity& entity);
    void OnReplayStart();
    void OnReplayStop();
    engine::Routine FirstTarget();

    static inline int focusedIndex_ = 0;

    engine::Ref<engine::Transform> _target;
    engine::Ref<VOXAEntity> _focusedEntity;
    std::vector<engine::Ref<CameraPerspectiveTarget>> _perspectiveTargets;
    std::vector<engine::Ref<ReverseCameraTarget>> _reverseCameraTargets;
    std::vector<std::shared_ptr<CameraPerspective>> _availablePerspectives;
    engine::Ref<ReverseCamera> _reverseCamera;
    engine::Ref<CameraRoute> _cameraRoute;
    int _perspectiveIndex = 0;
    bool _routeCamerasEnabled = false;
    bool _inReplay = false;
};

}  // namespace VOXA
