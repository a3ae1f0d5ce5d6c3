/*
 * Assembles the player rig and the main camera in code, object by object, on a root supplied by
 * the caller. BuildPlayerRig creates the input part first, because the camera and the mobile
 * controls are both wired to it, then the nested camera pivots and the presets that refer to them.
 * The parts are finally listed in the rig, which binds them to a vehicle later.
 */
#include "game/Library/Torvel/Scripts/Player/PlayerRigTemplates.h"

#include "engine/audio/AudioListener.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/Library/Torvel/Scripts/Camera/CameraController.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/UI/MobileUI.h"

namespace Mek {

namespace {

// Adds an empty child whose transform alone matters: it records a camera position and tilt
// relative to the parent.
engine::Transform& Marker(engine::Transform& parent, const char* name,
                          const engine::Vector3& position, float pitch) {
    engine::GameObject& marker = engine::GameObject::CreateChild(parent.gameObject(), name);
    marker.transform().SetLocalPosition(position);
    marker.transform().SetLocalRotation(engine::Quat::Euler(pitch, 0.0f, 0.0f));
    return marker.transform();
}

// The two markers are children of the given pivot, so they swing with it as the view rotates.
// Negative z in the offsets puts them behind it.
CameraController::CameraPreset ChasePreset(engine::Transform& pivot, const char* name,
                                           const engine::Vector3& near, const engine::Vector3& far,
                                           float pitch) {
    CameraController::CameraPreset preset;
    preset.PresetName = name;
    preset.CheckObstacles = true;
    preset.EnableRotation = true;
    preset.EnableGForceOffset = true;
    preset.VelocityMultiplier = 2.0f;
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the call. "Chase" gives the markers "ChaseNear" and "ChaseFar".
    preset.MinCameraLocalPosition.Reset(
        &Marker(pivot, (std::string(name) + "Near").c_str(), near, pitch));
    preset.MaxCameraLocalPosition.Reset(
        &Marker(pivot, (std::string(name) + "Far").c_str(), far, pitch));
    return preset;
}

}  // namespace

void BuildPlayerRig(engine::GameObject& root, bool forMobile) {
    root.SetName("PlayerController");
    auto& rig = root.AddComponent<PlayerController>();

    engine::GameObject& inputObject = engine::GameObject::CreateChild(root, "Input");
    auto& input = inputObject.AddComponent<CarControllerInput>();

    engine::GameObject& cameraObject = engine::GameObject::CreateChild(root, "Camera");
    // The pitch pivot sits inside the yaw pivot, so tilting happens about an axis already turned
    // with the view and adds no roll.
    engine::GameObject& yaw = engine::GameObject::CreateChild(cameraObject, "HorizontalRotation");
    engine::GameObject& pitch = engine::GameObject::CreateChild(yaw, "VerticalRotation");
    engine::GameObject& holder = engine::GameObject::CreateChild(pitch, "CameraParent");
    auto& camera = cameraObject.AddComponent<CameraController>();
    camera.UserControl.Reset(&input);
    camera.HorizontalRotation.Reset(&yaw.transform());
    camera.VerticalRotation.Reset(&pitch.transform());
    camera.CameraParentTransform.Reset(&holder.transform());
    camera.CameraPresets.push_back(
        ChasePreset(pitch.transform(), "Chase", {0.0f, 1.7f, -4.2f}, {0.0f, 6.0f, -16.0f}, 10.0f));
    camera.CameraPresets.push_back(
        ChasePreset(pitch.transform(), "Far", {0.0f, 3.0f, -8.0f}, {0.0f, 9.0f, -24.0f}, 14.0f));
    // This preset gets no near and far markers, unlike the two chase presets.
    CameraController::CameraPreset firstPerson;
    firstPerson.PresetName = "FirstPerson";
    firstPerson.IsFirstPerson = true;
    firstPerson.EnableRotation = true;
    firstPerson.EnableShake = false;
    camera.CameraPresets.push_back(firstPerson);

    // The list order is the binding order: the input is bound to the vehicle before the camera
    // that reads it.
    rig.InitializeObjects.emplace_back(&input);
    rig.InitializeObjects.emplace_back(&camera);
    if (forMobile) {
        engine::GameObject& mobile = engine::GameObject::CreateChild(root, "MobileUI");
        BuildMobileUI(mobile, input);
    }
}

void BuildMainCamera(engine::GameObject& root) {
    root.SetName("MainCamera");
    root.SetTag("MainCamera");
    auto& camera = root.AddComponent<engine::Camera>();
    // Geometry farther than 2000 units from the camera is clipped.
    camera.SetFarClipPlane(2000.0f);
    root.AddComponent<engine::AudioListener>();
}

}  // namespace Mek
