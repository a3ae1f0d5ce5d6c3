#pragma once
// The trackside cameras of a track, gathered in route order, and the route along which their
// stretches are measured. While the camera manager lets them hold the view (Active), exactly
// one is live each frame, at cameraPriority: the one whose stretch holds the followed vehicle
// (or, without a route, the one nearest to it); every other stays at priority 0.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

namespace VOXA {

class CameraRoute : public engine::Behaviour {
public:
    // The cameras are gathered when the object is created.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Every RouteCamera in the hierarchy (this object too), ascending by route distance; equal
    // distances keep hierarchy order.
    void GetCameras();
    const std::vector<engine::Ref<RouteCamera>>& cameras() const { return _cameras; }

    // Every camera to priority 0, then Active = enabled; the live one is chosen next frame.
    void Toggle(bool enabled);
    // The index of the camera whose stretch holds the target (bounds strict), else 0.
    int GetClosestCameraOnRoute() const;
    // The index of the camera nearest to the target (earlier wins a tie), 0 for none.
    int GetClosestCameraInWorld() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<Route> route;
    int cameraPriority = 100;
    bool autoAssign = false;
    float volume = 0.8f;
    float lowPassFrequency = 5000.0f;
    bool Active = false;

private:
    static engine::Transform* CameraTarget();
    void OnCameraTargetChanged(engine::Transform* target);

    std::vector<engine::Ref<RouteCamera>> _cameras;
};

}  // namespace VOXA
