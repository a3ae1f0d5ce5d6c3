/*
 * Gives the view to one trackside camera at a time by raising its priority above the others. Awake
 * gathers and sorts the cameras, and Start may then register this route with the camera manager,
 * which switches it on and off through Toggle. While it is active, Update picks the live camera
 * each frame, by stretch of route or by plain distance. Target changes reach the cameras through
 * an event, whether or not the route is active.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"

namespace VOXA {

void CameraRoute::Awake() {
    GetCameras();
}

// Registration calls Toggle, which walks the camera list, so the list has to be filled in Awake
// beforehand.
void CameraRoute::Start() {
    if (!autoAssign) {
        return;
    }
    if (CameraManager* manager = CameraManager::Instance()) {
        manager->SetRouteCameras(this);
    }
}

void CameraRoute::OnEnable() {
    VOXAEvents::OnCameraTargetChanged.AddListener(*this, &CameraRoute::OnCameraTargetChanged);
}

void CameraRoute::OnDisable() {
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this, &CameraRoute::OnCameraTargetChanged);
}

void CameraRoute::GetCameras() {
    _cameras.clear();
    for (RouteCamera* camera : gameObject().GetComponentsInChildren<RouteCamera>(true)) {
        _cameras.emplace_back(camera);
    }
    // Each stretch ends where the next camera's begins, so GetClosestCameraOnRoute depends on this
    // ascending order.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const engine::Ref<RouteCamera>& a, const engine::Ref<RouteCamera>& b) {
                         return a->routeDistance < b->routeDistance;
                     });
}

engine::Transform* CameraRoute::CameraTarget() {
    const CameraManager* manager = CameraManager::Instance();
    return manager ? manager->Target() : nullptr;
}

void CameraRoute::Toggle(bool enabled) {
    for (const auto& camera : _cameras) {
        if (engine::VirtualCamera* virtualCamera = camera ? camera->VirtualCamera() : nullptr) {
            // Needed when switching off as well: Update returns early once inactive, and the last
            // live camera would keep its high priority.
            virtualCamera->priority = 0;
        }
    }
    Active = enabled;
}

void CameraRoute::Update() {
    if (!Active || CameraTarget() == nullptr) {
        return;
    }
    const int live = route ? GetClosestCameraOnRoute() : GetClosestCameraInWorld();
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        if (engine::VirtualCamera* camera = _cameras[i] ? _cameras[i]->VirtualCamera() : nullptr) {
            // Every camera is written each frame, so the previous live one drops back as soon as
            // another takes over.
            camera->priority = static_cast<int>(i) == live ? cameraPriority : 0;
        }
    }
}

int CameraRoute::GetClosestCameraOnRoute() const {
    const Route* along = route.get();
    const engine::Transform* target = CameraTarget();
    if (along == nullptr || along->nodes.size() < 2 || target == nullptr) {
        return 0;
    }
    const float d = along->GetDistanceAtPosition(target->position());
    const int count = static_cast<int>(_cameras.size());
    for (int i = 0; i < count; ++i) {
        // The first stretch starts at 0 instead of at its camera, and the last runs to the route's
        // end. With cameras at 50, 200 and 400 on a route of 600, a target at 30 gets camera 0,
        // one at 250 camera 1 and one at 500 camera 2.
        const float lower = i == 0 ? 0.0f : _cameras[static_cast<std::size_t>(i)]->routeDistance;
        const float upper = i + 1 < count ? _cameras[static_cast<std::size_t>(i + 1)]->routeDistance
                                          : along->Distance();
        if (lower < d && d < upper) {
            return i;
        }
    }
    return 0;
}

int CameraRoute::GetClosestCameraInWorld() const {
    const engine::Transform* target = CameraTarget();
    if (target == nullptr) {
        return 0;
    }
    int best = 0;
    float bestDistance = 0.0f;
    bool found = false;
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        if (!_cameras[i]) {
            continue;
        }
        const engine::Vector3 gap = _cameras[i]->transform().position() - target->position();
        // Squared distance is enough for comparing and saves the root: a gap of (3, 0, 4) counts
        // as 25.
        const float distance = gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
        if (!found || distance < bestDistance) {
            found = true;
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void CameraRoute::OnCameraTargetChanged(engine::Transform* /*target*/) {
    // The manager's target, which the event carries; read from the manager as the cameras
    // always follow what it follows.
    engine::Transform* followed = CameraTarget();
    for (const auto& camera : _cameras) {
        if (engine::VirtualCamera* virtualCamera = camera ? camera->VirtualCamera() : nullptr) {
            virtualCamera->follow = followed;
            virtualCamera->lookAt = followed;
        }
    }
}

void CameraRoute::RemapReferences(const engine::ObjectRemap& remap) {
    route = remap.Remap(route);
    // Handles are replaced in place, so the sorted order survives.
    for (auto& camera : _cameras) {
        camera = remap.Remap(camera);
    }
}

}  // namespace VOXA
