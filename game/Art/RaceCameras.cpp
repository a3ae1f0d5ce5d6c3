/*
 * Dresses plain objects as virtual cameras and wires them to the race's camera manager. The four
 * template functions start from BaseCamera's shared priority and lens, then set their own offsets,
 * damping and speed effects. Build puts the brain on the scene camera and makes the manager;
 * AddMarkers then reads that manager's settings to hang targets and rear-view mounts on a bike, so
 * it comes after Build. Views are found by name, so "Chase" or "Rider" here must be spelled
 * exactly as in the settings.
 */
#include "game/Art/RaceCameras.h"

#include <memory>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraLensOutput.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/OrbitalTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture.h"
#include "game/Art/RearView.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraPerspectiveTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraSpeedEffects.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/OrbitalCameraInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCameraTarget.h"
#include "game/Scripts/Camera/UpdateVCamera.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::VirtualCamera;

// The perspective views sit at one priority, under the trackside cameras' live 100.
constexpr int kPerspectivePriority = 10;

// Callers change what differs after this returns, as Rider does with the near plane.
VirtualCamera& BaseCamera(GameObject& object, float fieldOfView) {
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.priority = kPerspectivePriority;
    camera.lens.fieldOfView = fieldOfView;
    camera.lens.nearClipPlane = 0.2f;
    camera.lens.farClipPlane = 1200.0f;
    return camera;
}

// Five units behind and 1.3 above the target, aimed at a point six units ahead of it, so the road
// ahead fills the picture rather than the bike. The noise starts at zero gain, which keeps the
// view still until something raises it.
void Chase(GameObject& object) {
    VirtualCamera& camera = BaseCamera(object, 58.0f);
    camera.body.followOffset = {0.0f, 1.3f, -5.0f};
    camera.body.damping = {0.2f, 0.3f, 0.25f};
    camera.body.angularDamping = 0.3f;
    camera.aim.trackedObjectOffset = {0.0f, 0.1f, 6.0f};
    object.AddComponent<engine::CameraNoise>().amplitudeGain = 0.0f;
    object.AddComponent<engine::CameraOffset>();
    object.AddComponent<VOXA::CameraSpeedEffects>();
}

void Far(GameObject& object) {
    VirtualCamera& camera = BaseCamera(object, 50.0f);
    camera.body.followOffset = {0.0f, 3.6f, -11.0f};
    camera.body.damping = {0.4f, 0.5f, 0.4f};
    camera.body.angularDamping = 0.5f;
    camera.aim.trackedObjectOffset = {0.0f, 0.0f, 8.0f};
    auto& speed = object.AddComponent<VOXA::CameraSpeedEffects>();
    // The view widens with the curve's input: 48 at 0 and 58 at 200, so 100 gives 53.
    speed.fovCurve = engine::AnimationCurve::Linear(0.0f, 48.0f, 200.0f, 58.0f);
}

void Rider(GameObject& object) {
    VirtualCamera& camera = BaseCamera(object, 72.0f);
    // At the helmet, turning with the bike (lean included), looking down the road.
    camera.body.bindingMode = engine::BindingMode::LockToTarget;
    // Together with the aim point below this looks slightly down: from 0.05 up and 0.4 ahead to
    // 1.0 down and 30 ahead is a drop of 1.05 over 29.6, about two degrees. Damping is zero
    // because a lag here would let the view drift off the helmet.
    camera.body.followOffset = {0.0f, 0.05f, 0.4f};
    camera.body.damping = {0.0f, 0.0f, 0.0f};
    camera.aim.trackedObjectOffset = {0.0f, -1.0f, 30.0f};
    // Closer than BaseCamera's 0.2, as parts of the bike near the helmet would otherwise be cut
    // away.
    camera.lens.nearClipPlane = 0.05f;
    object.AddComponent<engine::CameraNoise>().amplitudeGain = 0.0f;
    object.AddComponent<VOXA::CameraSpeedEffects>().fovCurve =
        engine::AnimationCurve::Linear(0.0f, 70.0f, 200.0f, 82.0f);
    object.AddComponent<GameSDK::UpdateVCamera>();
}

void Side(GameObject& object) {
    VirtualCamera& camera = BaseCamera(object, 45.0f);
    camera.body.followOffset = {0.0f, 1.2f, -7.0f};
    camera.body.damping = {0.3f, 0.3f, 0.3f};
    camera.body.angularDamping = 0.4f;
    // From the left of the bike, turned further by the look input.
    object.AddComponent<engine::OrbitalTransposer>().headingBias = 90.0f;
    object.AddComponent<VOXA::OrbitalCameraInput>();
}

// Returns the settings' own shared perspective, not a copy. Null entries are skipped, the first
// match wins, and an unknown name gives null, which callers have to expect.
std::shared_ptr<VOXA::CameraPerspective> Named(const VOXA::CameraSettings& settings,
                                               const std::string& name) {
    for (const auto& perspective : settings.perspectives) {
        if (perspective && perspective->perspectiveName == name) {
            return perspective;
        }
    }
    return nullptr;
}

// The position is in the parent's space, so a mount lands on the same spot of the bike however the
// bike stands in the world.
GameObject& Child(GameObject& parent, const std::string& name, const Vector3& at) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(at);
    return child;
}

}  // namespace

void RaceCameras::RegisterTemplates() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::Resources::RegisterTemplate("Cameras/Chase", Chase);
    engine::Resources::RegisterTemplate("Cameras/Far", Far);
    engine::Resources::RegisterTemplate("Cameras/Rider", Rider);
    engine::Resources::RegisterTemplate("Cameras/Side", Side);
}

VOXA::CameraManager& RaceCameras::Build(GameObject& root, engine::Camera& mainCamera) {
    GameObject& cameraObject = mainCamera.gameObject();
    auto& brain = cameraObject.AddComponent<engine::CameraBrain>();
    // Perspective changes and trackside cuts are cuts, as in a broadcast.
    brain.defaultBlend = {engine::BlendStyle::Cut, 0.0f};
    brain.updateMethod = engine::BrainUpdateMethod::LateUpdate;
    cameraObject.AddComponent<engine::CameraLensOutput>();

    GameObject& managerObject = GameObject::Create("CameraManager");
    managerObject.transform().SetParent(&root.transform());
    // The rear-view camera is in place before the manager wakes and looks for it.
    GameObject& rear = Child(managerObject, "Reverse Camera", Vector3{});
    auto& rearCamera = rear.AddComponent<engine::Camera>();
    rearCamera.SetFieldOfView(55.0f);
    rearCamera.SetNearClipPlane(0.2f);
    rearCamera.SetFarClipPlane(600.0f);
    // Copied once: a later change to the main camera's mask does not reach the mirror.
    rearCamera.SetCullingMask(mainCamera.cullingMask());
    auto& reverse = rear.AddComponent<VOXA::ReverseCamera>();
    reverse.texture = RearView::Texture();
    // The camera draws into the very texture the reverse component holds; the two must stay the
    // same object.
    rearCamera.SetTargetTexture(reverse.texture);

    auto& manager = managerObject.AddComponent<VOXA::CameraManager>();
    manager.cameraBrain = brain;
    return manager;
}

// Call it once per bike, after the bike's object exists: it does not look for markers added
// earlier, so a second call would hang a second set. Without settings it adds nothing.
void RaceCameras::AddMarkers(GameObject& bike, const VOXA::CameraManager& manager) {
    const VOXA::CameraSettings* settings = manager.Settings();
    if (settings == nullptr) {
        return;
    }
    auto& body = Child(bike, "Camera Target", {0.0f, 0.9f, 0.0f})
                     .AddComponent<VOXA::CameraPerspectiveTarget>();
    // One point on the body serves three views; a name the settings lack is left out of the list.
    for (const char* name : {"Chase", "Far", "Side"}) {
        if (auto perspective = Named(*settings, name)) {
            body.perspectives.push_back(perspective);
        }
    }
    auto& helmet = Child(bike, "Rider Camera Target", {0.0f, 1.5f, 0.1f})
                       .AddComponent<VOXA::CameraPerspectiveTarget>();
    if (auto rider = Named(*settings, "Rider")) {
        helmet.perspectives.push_back(rider);
    }
    // Rear-view mounts facing backwards: above the tail, and at the helmet for the rider view.
    const auto mount = [&](const char* name, const Vector3& at, const char* perspective) {
        GameObject& object = Child(bike, name, at);
        object.transform().SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
        object.AddComponent<VOXA::ReverseCameraTarget>().perspective =
            Named(*settings, perspective);
    };
    mount("Rear View", {0.0f, 1.2f, -0.6f}, "Chase");
    mount("Rider Rear View", {0.0f, 1.5f, -0.2f}, "Rider");
}

}  // namespace game
