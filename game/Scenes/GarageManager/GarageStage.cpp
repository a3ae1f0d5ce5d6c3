/*
 * Builds the garage stage in code and registers it as a template under GarageManager's resource
 * path. The builder adds the controllers to the root, then the room, the lights, the spawn point,
 * the rendering camera, the virtual cameras and the touch area, wiring references between them as
 * it goes. Objects that others point to are therefore made first. Camera shots come from two
 * tables, orbits and fixed views, and both feed the list that GarageCamController searches by
 * mode.
 */
#include "game/Scenes/GarageManager/GarageStage.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraInputProvider.h"
#include "engine/camera/CameraLensOutput.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Scenes/GarageManager/FreelookCamController.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/GarageManager/GarageManager.h"
#include "game/Scenes/GarageManager/GarageVehicleSpawner.h"

namespace GarageStage {
namespace {

using engine::GameObject;
using engine::Vector3;
using CameraMode = GarageCamController::CameraMode;

// Where the cameras look: the middle of the bike, and the rider's chest.
const Vector3 kBikeCentre{0.0f, 0.75f, 0.0f};
const Vector3 kRiderChest{0.0f, 1.15f, -0.1f};
// Plinth and rim take 0.6 of this, a radius of 3.3.
constexpr float kFloorRadius = 5.5f;

// The position is relative to the parent. The grouping objects (Room, Cameras) stay at the origin,
// so offsets below them read as offsets from the stage root.
GameObject& Child(GameObject& parent, const std::string& name, const Vector3& at = Vector3{0.0f}) {
    GameObject& child = GameObject::CreateChild(parent, name);
    child.transform().SetLocalPosition(at);
    return child;
}

std::shared_ptr<engine::Material> Paint(const std::string& name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>("Lit", name);
    material->SetColor("_Color", color);
    return material;
}

// Filter and renderer go on the same object, the one holding the shape and the other its material;
// the shared pointers are moved into them.
void AddMesh(GameObject& object, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(std::move(material));
}

// A low round plinth with a lit rim on a dark floor, and a curved back wall.
void BuildRoom(GameObject& root) {
    GameObject& room = Child(root, "Room");
    engine::MeshBuilder floor;
    floor.SetColor({58, 60, 66, 255});
    // Centred 0.05 below zero and 0.1 thick, so the top face lies at y = 0.
    floor.AddBox({0.0f, -0.05f, 0.0f}, {40.0f, 0.1f, 40.0f});
    AddMesh(Child(room, "Floor"), floor.Build("GarageFloor"),
            Paint("GarageFloor", {0.35f, 0.36f, 0.4f, 1.0f}));

    engine::MeshBuilder plinth;
    plinth.SetColor({120, 124, 132, 255});
    // Starts 0.02 below the floor's surface, so no gap shows at the base, and ends 0.04 above it.
    plinth.AddCylinder({0.0f, -0.02f, 0.0f}, {0.0f, 0.04f, 0.0f}, kFloorRadius * 0.6f,
                       kFloorRadius * 0.6f, 48, true, true);
    AddMesh(Child(room, "Plinth"), plinth.Build("GaragePlinth"),
            Paint("GaragePlinth", {0.62f, 0.64f, 0.7f, 1.0f}));
    engine::MeshBuilder rim;
    rim.SetColor({255, 170, 60, 255});
    // Same radius as the plinth and centred at the height of its top, so the ring follows that
    // edge.
    rim.AddTorus({0.0f, 0.04f, 0.0f}, {0.0f, 1.0f, 0.0f}, kFloorRadius * 0.6f, 0.03f, 64, 6);
    AddMesh(Child(room, "Rim"), rim.Build("GarageRim"),
            std::make_shared<engine::Material>("Unlit", "GarageRim"));

    engine::MeshBuilder wall;
    wall.SetColor({40, 42, 50, 255});
    constexpr int kPanels = 14;
    constexpr float kWallRadius = 11.0f;
    // The wall is an arc from 0.15 to 0.85 of pi, that is 27 to 153 degrees, cut into 14 flat
    // panels of 9 degrees. Panel 0 spans 27 to 36 degrees and panel 1 starts at 36: the end angle
    // of one panel is the start angle of the next, which closes the seams.
    for (int i = 0; i < kPanels; ++i) {
        const float a =
            std::numbers::pi_v<float> * (0.15f + 0.7f * static_cast<float>(i) / kPanels);
        const float b =
            std::numbers::pi_v<float> * (0.15f + 0.7f * static_cast<float>(i + 1) / kPanels);
        // Behind the bike (+Z is its front; the wall stands round its far side).
        const Vector3 p{kWallRadius * std::cos(a), 0.0f, kWallRadius * std::sin(a)};
        const Vector3 q{kWallRadius * std::cos(b), 0.0f, kWallRadius * std::sin(b)};
        const Vector3 up{0.0f, 6.0f, 0.0f};
        // The same four corners are added twice in opposite order, so the panel has a face towards
        // either side and does not vanish under back-face culling.
        wall.AddQuad(q, q + up, p + up, p);
        wall.AddQuad(p, p + up, q + up, q);
    }
    // Two posts at x = -4 and x = 4. They stand about 9.8 from the centre, just inside the wall's
    // radius of 11, and match its height of 6.
    for (const float side : {-1.0f, 1.0f}) {
        wall.AddBox({side * 4.0f, 3.0f, 9.0f}, {0.25f, 6.0f, 0.25f});
    }
    AddMesh(Child(room, "Wall"), wall.Build("GarageWall"),
            Paint("GarageWall", {0.2f, 0.21f, 0.26f, 1.0f}));
}

void BuildLights(GameObject& root) {
    GameObject& key = Child(root, "KeyLight", {0.0f, 6.0f, 0.0f});
    // For a directional light the rotation sets the effect and the position does not matter; the
    // point light below is the reverse.
    key.transform().SetLocalRotation(engine::Quat::Euler(50.0f, -35.0f, 0.0f));
    auto& keyLight = key.AddComponent<engine::Light>(engine::LightType::Directional);
    keyLight.SetColor({1.0f, 0.95f, 0.88f, 1.0f});
    keyLight.SetIntensity(1.1f);
    GameObject& fill = Child(root, "FillLight", {-3.0f, 3.0f, 4.0f});
    auto& fillLight = fill.AddComponent<engine::Light>(engine::LightType::Point);
    fillLight.SetColor({0.6f, 0.75f, 1.0f, 1.0f});
    fillLight.SetIntensity(0.8f);
}

// Sets up what orbit and fixed shots have in common. Every shot starts at idle priority, so none
// stands out until SetActiveCamera raises one. Where the camera stands is left to the caller.
engine::VirtualCamera& VirtualCameraOn(GameObject& object, const engine::Transform& target,
                                       float fieldOfView) {
    auto& camera = object.AddComponent<engine::VirtualCamera>();
    camera.priority = GarageCamController::kIdlePriority;
    camera.lens.fieldOfView = fieldOfView;
    camera.lens.nearClipPlane = 0.05f;
    camera.lens.farClipPlane = 200.0f;
    camera.aim.damping = 0.0f;
    // The shot tables hold const targets while lookAt takes a mutable pointer, hence the cast.
    camera.lookAt = const_cast<engine::Transform*>(&target);
    return camera;
}

// Height and radius describe the middle ring of the orbit; the top and bottom rings are derived
// from them in the builder.
struct OrbitShot {
    const char* name;
    CameraMode mode;
    float height;
    float radius;
    float xValue;
    float yValue;
    float fieldOfView;
};

// The position is fixed, so the target pointer merely gives the direction to look in. It must
// point into the stage being built.
struct FixedShot {
    const char* name;
    CameraMode mode;
    Vector3 at;
    const engine::Transform* target;
    float fieldOfView;
};

}  // namespace

void RegisterTemplate() {
    engine::Resources::RegisterTemplate(GarageManager::kResourcePath, [](GameObject& root) {
        root.SetName("GarageManager");
        root.AddComponent<GarageManager>();
        auto& cameras = root.AddComponent<GarageCamController>();
        root.AddComponent<GarageAnimController>();

        BuildRoom(root);
        BuildLights(root);

        // Two separate objects: the spawner reads the bike's pose from the first and parents the
        // bike under the second.
        GameObject& spawnPoint = Child(root, "SpawnPoint");
        GameObject& animParent = Child(root, "GarageAnimParent");
        auto& spawner = root.AddComponent<GarageVehicleSpawner>();
        spawner.spawnPoint = spawnPoint.transform();
        spawner.garageAnimParent = animParent;

        // Empty markers serve as camera targets instead of the bike itself, so the shots keep
        // their aim while one bike is removed and the next is not there yet.
        GameObject& bikeCentre = Child(root, "BikeCentre", kBikeCentre);
        GameObject& riderChest = Child(root, "RiderChest", kRiderChest);

        GameObject& view = Child(root, "StageCamera", {3.0f, 1.5f, 4.0f});
        auto& camera = view.AddComponent<engine::Camera>();
        camera.SetDepth(kCameraDepth);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor({0.09f, 0.1f, 0.13f, 1.0f});
        camera.SetFieldOfView(40.0f);
        auto& brain = view.AddComponent<engine::CameraBrain>();
        brain.defaultBlend = {engine::BlendStyle::EaseInOut, kBlendSeconds};
        // Menus pause nothing, but the stage keeps blending under a paused popup too.
        brain.ignoreTimeScale = true;
        view.AddComponent<engine::CameraLensOutput>();

        GameObject& shots = Child(root, "Cameras");
        // Heading 180 is in front of the bike; the orbits start at a front three-quarter view.
        const OrbitShot orbits[] = {
            {"CamMain", CameraMode::Main, 1.3f, 4.8f, 140.0f, 0.45f, 40.0f},
            {"CamGarage", CameraMode::Garage, 1.2f, 4.4f, 125.0f, 0.5f, 40.0f},
            {"CamSkin", CameraMode::Skin, 1.0f, 3.8f, 105.0f, 0.5f, 40.0f},
        };
        for (const OrbitShot& shot : orbits) {
            GameObject& object = Child(shots, shot.name);
            engine::VirtualCamera& vcam =
                VirtualCameraOn(object, bikeCentre.transform(), shot.fieldOfView);
            vcam.follow = bikeCentre.transform();
            vcam.body.damping = {0.0f, 0.0f, 0.0f};
            auto& orbit = object.AddComponent<engine::FreeLookCamera>();
            // For CamMain (height 1.3, radius 4.8) the top ring comes out at height 3.1 with
            // radius 3.36, and the bottom ring at 0.1 with radius 4.32. The bottom height is the
            // same for every orbit, which keeps the camera above the floor.
            orbit.middleRig = {shot.height, shot.radius};
            orbit.topRig = {shot.height + 1.8f, shot.radius * 0.7f};
            orbit.bottomRig = {0.1f, shot.radius * 0.9f};
            orbit.m_XAxis.value = shot.xValue;
            orbit.m_YAxis.value = shot.yValue;
            // Added disabled, so an orbit takes no look input until its provider is switched on.
            object.AddComponent<engine::CameraInputProvider>().SetEnabled(false);
            // The axis values are stored a second time here because SetActiveCamera writes the
            // entry's values back into the orbit on each activation; the ones set above would be
            // overwritten by the entry's defaults otherwise.
            cameras.freelookList.push_back({vcam, shot.xValue, shot.yValue, shot.mode});
        }
        // Together with the three orbits this gives every mode except None exactly one entry. A
        // new mode needs a row in one of the tables, or asking for it leaves the previous camera
        // active.
        const FixedShot fixed[] = {
            {"CamRacer", CameraMode::Racer, {-1.6f, 1.5f, 2.4f}, &riderChest.transform(), 38.0f},
            {"CamUpgrade",
             CameraMode::Upgrade,
             {-3.6f, 1.2f, 1.0f},
             &bikeCentre.transform(),
             40.0f},
            {"CamUpgradeSpeed",
             CameraMode::UpgradeSpeed,
             {-3.2f, 0.7f, 2.6f},
             &bikeCentre.transform(),
             40.0f},
            {"CamUpgradeAcceleration",
             CameraMode::UpgradeAcceleration,
             {-1.6f, 0.6f, -1.9f},
             &bikeCentre.transform(),
             42.0f},
            {"CamUpgradeHandling",
             CameraMode::UpgradeHandling,
             {-0.9f, 1.9f, 1.9f},
             &bikeCentre.transform(),
             45.0f},
            {"CamUpgradeBrake",
             CameraMode::UpgradeBrake,
             {-1.4f, 0.5f, 1.9f},
             &bikeCentre.transform(),
             40.0f},
        };
        for (const FixedShot& shot : fixed) {
            GameObject& object = Child(shots, shot.name, shot.at);
            engine::VirtualCamera& vcam = VirtualCameraOn(object, *shot.target, shot.fieldOfView);
            // Keeps the camera at the position from the table; it still turns towards its target.
            vcam.bodyMode = engine::BodyMode::DoNothing;
            // The axis values are placeholders: a fixed shot has no FreeLookCamera, so
            // SetActiveCamera skips them.
            cameras.freelookList.push_back({vcam, 0.0f, 0.5f, shot.mode});
        }

        GameObject& touch = Child(root, "TouchArea");
        auto& canvas = touch.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(kTouchAreaSortingOrder);
        touch.AddComponent<engine::CanvasScaler>();
        GameObject& area = Child(touch, "CamControlArea");
        auto& rect = area.AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the area over its whole parent,
        // whatever the resolution.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        // Invisible, but it takes the pointer wherever no menu widget lies over it.
        area.AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        auto& drag = area.AddComponent<FreelookCamController>();
        // Through this reference UpdateFreeLookCamera passes on the camera that a drag should
        // turn.
        cameras.freelookCamController = drag;
    });
}

}  // namespace GarageStage
