#pragma once
// The stage template "prefab/GarageManager": a round showroom floor under warm lights, the
// display bike's spawn point and parent, the stage camera with its brain, one virtual camera
// per camera mode (free-look orbits for the browsing screens, fixed shots for the rider and
// each upgrade stat) and a full-screen touch area under every menu that orbits the free-look
// camera. Registered once; GarageManager::Init makes a copy.
namespace GarageStage {

// The rendering camera stands below every menu canvas and camera.
inline constexpr float kCameraDepth = -50.0f;
// The touch area's canvas sorts under every menu screen.
inline constexpr int kTouchAreaSortingOrder = -100;
// Seconds of a camera change.
inline constexpr float kBlendSeconds = 0.8f;

void RegisterTemplate();

}  // namespace GarageStage
