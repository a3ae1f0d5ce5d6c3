// The race camera layer's work in one frame with every race camera present: the four
// perspective copies (one live, with its speed effects and roll), the rear-view camera, a
// route of eight trackside cameras choosing the live one, and the brain blending and writing
// the rendering camera; once with a perspective shown and once with the trackside cameras.
// Reports the time per frame (the target is under 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/Art/RaceCameras.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraSpeedEffects.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/OrbitalCameraInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scripts/Camera/UpdateVCamera.h"
#include "support/TestBody.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRouteLength = 2000.0f;

// Builds the race camera scene once and then plays it by hand. Nothing here calls engine.Step, so
// Frame itself calls the components' Update and FixedUpdate, and only that work lands in the
// measured time. The raw pointers are borrowed from the scene and own nothing. Callers construct
// it, choose the camera mode through manager, then call Frame repeatedly.
class BenchCameras {
public:
    BenchCameras() {
        engine::Log::SetEnabled(false);
        auto hub = std::make_shared<VOXA::VOXACore>();
        hub->generalSettings = std::make_shared<VOXA::VOXAGeneralSettings>();
        hub->generalSettings->entitySet = std::make_shared<VOXA::EntityRuntimeSet>();
        auto settings = std::make_shared<VOXA::CameraSettings>();
        for (const char* name : {"Chase", "Far", "Rider", "Side"}) {
            auto perspective = std::make_shared<VOXA::CameraPerspective>();
            perspective->perspectiveName = name;
            perspective->virtualCamera = VOXA::PrefabReference(std::string("Cameras/") + name);
            settings->perspectives.push_back(perspective);
        }
        hub->generalSettings->cameraSettings = settings;
        // The hub is installed with its settings and entity set filled in before the cameras and
        // the entity are created, so anything they look up through it is already there.
        VOXA::VOXACore::SetInstance(hub);
        game::RaceCameras::RegisterTemplates();

        GameObject& root = GameObject::Create("Race");
        GameObject& screen = GameObject::Create("Main Camera");
        auto& camera = screen.AddComponent<engine::Camera>();
        manager = &game::RaceCameras::Build(root, camera);
        brain = manager->Camera();
        // The brain advances only when Frame calls ManualUpdate, which keeps its work at one blend
        // per measured frame.
        brain->updateMethod = engine::BrainUpdateMethod::ManualUpdate;

        vehicle = &GameObject::Create("Player");
        vehicle->AddComponent<VOXA::VOXAEntity>().Initialize(false);
        // The body reports a steady 40 along z whatever the transform does. Frame moves the
        // vehicle 0.7 per frame, about 42 per second at 60 frames, so the two nearly agree.
        vehicle->AddComponent<testing_support::TestBody>().SetVelocity({0.0f, 0.0f, 40.0f});
        GameObject& bike = GameObject::Create("Bike");
        bike.transform().SetParent(&vehicle->transform(), false);
        game::RaceCameras::AddMarkers(bike, *manager);
        // The lean goes on the child, so rolling the bike leaves the vehicle's own transform,
        // which is the camera target, upright.
        lean = &bike.transform();

        route = &BuildRoute();
        manager->SetRouteCameras(route);
        manager->SetTarget(&vehicle->transform());
        for (const auto& perspective : settings->perspectives) {
            // The runtime copy is read without a null check, so this loop has to stay after the
            // building and targeting calls above. The three lists get one entry per perspective
            // even when a component is absent, which keeps their indices matched and is why Frame
            // tests each pointer.
            GameObject* copy = perspective->runtimeCamera.get();
            speed.push_back(copy->GetComponent<VOXA::CameraSpeedEffects>());
            roll.push_back(copy->GetComponent<GameSDK::UpdateVCamera>());
            orbit.push_back(copy->GetComponent<VOXA::OrbitalCameraInput>());
        }
        rear = manager->RearViewCamera();
    }

    // Makes a straight route along z from two nodes, 0 and kRouteLength, with the trackside
    // cameras beside it. Both nodes must be in the list before Setup runs.
    VOXA::CameraRoute& BuildRoute() {
        GameObject& line = GameObject::Create("Route");
        auto& path = line.AddComponent<VOXA::Route>();
        for (const float z : {0.0f, kRouteLength}) {
            GameObject& node = GameObject::Create("Node");
            node.transform().SetParent(&line.transform());
            node.transform().SetPosition({0.0f, 0.0f, z});
            path.nodes.emplace_back(node.AddComponent<VOXA::RouteNode>());
        }
        path.Setup();
        GameObject& object = GameObject::Create("Route [Camera]");
        for (int i = 0; i < 8; ++i) {
            GameObject& trackside = GameObject::Create("Trackside_" + std::to_string(i));
            trackside.transform().SetParent(&object.transform());
            trackside.transform().SetPosition({12.0f, 6.0f, 250.0f * static_cast<float>(i)});
            auto& shot = trackside.AddComponent<engine::VirtualCamera>();
            // All eight start with equal priority, so none is preferred by its set-up.
            shot.priority = 0;
            shot.bodyMode = engine::BodyMode::DoNothing;
            // The route distance equals the camera's z because the route is straight and starts at
            // 0: camera 3 stands at 750 on both counts, and the last at 1750. Changing the spacing
            // means changing both numbers.
            trackside.AddComponent<VOXA::RouteCamera>().routeDistance = 250.0f * i;
        }
        auto& cameras = object.AddComponent<VOXA::CameraRoute>();
        cameras.route = path;
        return cameras;
    }

    // One frame: the vehicle moves and leans, then the camera layer's per-frame work.
    void Frame() {
        // Wraps to 0 when the next step would pass the end, so the distance stays within the
        // route. One lap takes about 2,857 frames, and a long run therefore passes every trackside
        // camera, with a jump back to the start on the wrap.
        distance_ = distance_ + 0.7f > kRouteLength ? 0.0f : distance_ + 0.7f;
        vehicle->transform().SetPosition({0.0f, 0.0f, distance_});
        // The distance serves as the angle in radians, so the roll swings within 20 degrees either
        // way and repeats about every 9 frames. At distance 0.7 it is roughly 12.9 degrees.
        lean->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 20.0f * std::sin(distance_)));
        // The vehicle has already moved, so the route and the cameras work from this frame's
        // position. The brain comes last because it blends what they have just set.
        route->Update();
        for (std::size_t i = 0; i < speed.size(); ++i) {
            if (speed[i]) {
                speed[i]->Update();
            }
            if (roll[i]) {
                // Runs once per rendered frame here, not at a separate fixed rate.
                roll[i]->FixedUpdate();
            }
            if (orbit[i]) {
                orbit[i]->Update();
            }
        }
        if (rear) {
            rear->Update();
        }
        brain->ManualUpdate(kFrame);
    }

    engine::Engine engine;
    VOXA::CameraManager* manager = nullptr;
    engine::CameraBrain* brain = nullptr;
    VOXA::CameraRoute* route = nullptr;
    VOXA::ReverseCamera* rear = nullptr;
    GameObject* vehicle = nullptr;
    engine::Transform* lean = nullptr;
    std::vector<VOXA::CameraSpeedEffects*> speed;
    std::vector<GameSDK::UpdateVCamera*> roll;
    std::vector<VOXA::OrbitalCameraInput*> orbit;

private:
    float distance_ = 0.0f;
};

void CameraFrame(benchmark::State& state) {
    BenchCameras cameras;
    cameras.manager->ToggleRouteCameras(state.range(0) != 0);
    // Two simulated seconds pass untimed, carrying the vehicle about 84 along the route, so
    // first-frame work and the start of any blend caused by the switch stay out of the figure.
    for (int i = 0; i < 120; ++i) {
        cameras.Frame();
    }
    for (auto _ : state) {
        cameras.Frame();
        // Using the brain's output keeps the compiler from discarding the work that produced it.
        benchmark::DoNotOptimize(cameras.brain->outputState());
    }
    state.SetLabel(state.range(0) != 0 ? "trackside cameras live" : "chase perspective live");
}
BENCHMARK(CameraFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
