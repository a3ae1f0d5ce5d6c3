#pragma once
// The race's camera rig as the game dresses it: the templates of the perspective cameras that
// the kit's camera settings name ("Cameras/Chase", "Cameras/Far", "Cameras/Rider",
// "Cameras/Side"), the brain on the scene camera, the camera manager with its rear-view camera,
// and the marker points and rear-view mounts on each racer's bike. The views themselves are
// the kit's data; only their look lives here.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace VOXA {
class CameraManager;
}

namespace game {

class RaceCameras {
public:
    // Once per run; later calls do nothing.
    static void RegisterTemplates();
    // The brain and lens output on `mainCamera`'s object and the camera manager under `root`.
    // The templates must be registered first (the manager copies them as it is made).
    static VOXA::CameraManager& Build(engine::GameObject& root, engine::Camera& mainCamera);
    // Marker points (chase and side views on the bike, the rider view at the helmet) and
    // rear-view mounts on a racer's drawn bike, for the configured perspectives.
    static void AddMarkers(engine::GameObject& bike, const VOXA::CameraManager& manager);
};

}  // namespace game
