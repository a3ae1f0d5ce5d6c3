#pragma once
// A trackside camera of a camera route: where along the route its stretch begins. The stretch
// runs to the next camera's distance (the first starts at 0, the last ends at the route's end).
// Its virtual camera is the one on the same object, found at first use and then kept.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VOXA {

class RouteCamera : public engine::Behaviour {
public:
    float routeDistance = 0.0f;  // metres along the camera route

    engine::VirtualCamera* VirtualCamera() {
        if (!_virtualCamera) {
            _virtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
        }
        return _virtualCamera.get();
    }

    void RemapReferences(const engine::ObjectRemap& /*remap*/) override {
        // A copy finds its own camera.
        _virtualCamera = nullptr;
    }

private:
    engine::Ref<engine::VirtualCamera> _virtualCamera;
};

}  // namespace VOXA
