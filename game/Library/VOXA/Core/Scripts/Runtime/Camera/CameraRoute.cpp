#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace VOXA {

void CameraRoute::Awake() {
    GetCameras();
}

void CameraRoute::GetCameras() {
    _cameras.clear();
    for (RouteCamera* camera : gameObject().GetComponentsInChildren<RouteCamera>(true)) {
        _cameras.emplace_back(camera);
    }
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const engine::Ref<RouteCamera>& a, const engine::Ref<RouteCamera>& b) {
                         return a->routeDistance < b->routeDistance;
                     });
}

void CameraRoute::RemapReferences(const engine::ObjectRemap& remap) {
    route = remap.Remap(route);
    for (auto& camera : _cameras) {
        camera = remap.Remap(camera);
    }
}

}  // namespace VOXA
