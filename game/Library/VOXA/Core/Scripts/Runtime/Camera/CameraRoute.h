#pragma once
// The trackside cameras of a track, gathered in route order, and the route along which their
// stretches are measured. Only the data and the gathering live here; which camera is live and
// its hand-over to the camera manager belong to the race cameras.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

namespace VOXA {

class CameraRoute : public engine::Behaviour {
public:
    // The cameras are gathered when the object is created.
    void Awake() override;

    // Every RouteCamera in the hierarchy (this object too), ascending by route distance; equal
    // distances keep hierarchy order.
    void GetCameras();
    const std::vector<engine::Ref<RouteCamera>>& cameras() const { return _cameras; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<Route> route;
    int cameraPriority = 100;
    bool autoAssign = false;
    float volume = 0.8f;
    float lowPassFrequency = 5000.0f;
    bool Active = false;

private:
    std::vector<engine::Ref<RouteCamera>> _cameras;
};

}  // namespace VOXA
