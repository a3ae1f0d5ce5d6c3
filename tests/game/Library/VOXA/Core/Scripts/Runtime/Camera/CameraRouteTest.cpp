// The camera route gathers its trackside cameras in route order; while it holds the view the
// camera whose stretch holds the followed vehicle is live (strict bounds, the first stretch
// from 0), or, without a route, the nearest one; every camera waits at 0 after a toggle.
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"
#include "support/KitWorld.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A camera manager following a plain object, and a camera route of trackside cameras at the
// given route distances along a straight route of `length` metres (none: no route).
class RouteCameras : public ::testing::Test {
protected:
    // The manager sits on an inactive object until its settings are assigned, so whatever it runs
    // on becoming active finds them already there. The vehicle is a bare object with only a
    // transform, which is all the manager is given to follow.
    RouteCameras() {
        kit.UseCodeHub();
        GameObject& managerObject = GameObject::Create("CameraManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<VOXA::CameraManager>();
        manager->settings = std::make_shared<VOXA::CameraSettings>();
        managerObject.SetActive(true);
        vehicle = &GameObject::Create("Vehicle");
        manager->SetTarget(&vehicle->transform());
    }

    // A positive length lays a straight two-node route along z, so a vehicle at z = 450 stands 450
    // m along it. With a length of 0 the route field is left unset, and the distances then only
    // decide the order of the cameras.
    VOXA::CameraRoute& Build(const std::vector<float>& distances, float length) {
        GameObject& root = GameObject::Create("Route [Camera]");
        for (std::size_t i = 0; i < distances.size(); ++i) {
            GameObject& camera = GameObject::Create("Camera_" + std::to_string(i));
            camera.transform().SetParent(&root.transform());
            camera.AddComponent<engine::VirtualCamera>();
            camera.AddComponent<VOXA::RouteCamera>().routeDistance = distances[i];
        }
        // The trackside cameras are already children when this component is added. Tests read
        // cameras() straight after Build without calling GetCameras, so this order matters; a test
        // that adds the component first has to gather them itself.
        auto& cameras = root.AddComponent<VOXA::CameraRoute>();
        if (length > 0.0f) {
            GameObject& line = GameObject::Create("Route");
            auto& route = line.AddComponent<VOXA::Route>();
            for (const float z : {0.0f, length}) {
                GameObject& node = GameObject::Create("Node");
                node.transform().SetParent(&line.transform());
                node.transform().SetPosition({0.0f, 0.0f, z});
                route.nodes.emplace_back(node.AddComponent<VOXA::RouteNode>());
            }
            // Setup comes after both nodes are placed and listed, and before the camera route is
            // given the route.
            route.Setup();
            cameras.route = route;
        }
        // From here on the manager's toggles and target changes reach these cameras. Each call to
        // Build hands over a new set in place of the earlier one.
        manager->SetRouteCameras(&cameras);
        return cameras;
    }

    // The result follows cameras(), which is in route order, so index i belongs to the i-th camera
    // by distance and not to the i-th one created.
    static std::vector<int> Priorities(const VOXA::CameraRoute& cameras) {
        std::vector<int> priorities;
        for (const auto& camera : cameras.cameras()) {
            priorities.push_back(camera->VirtualCamera()->priority);
        }
        return priorities;
    }

    testing_support::KitWorld kit;
    VOXA::CameraManager* manager = nullptr;
    GameObject* vehicle = nullptr;
};

TEST_F(RouteCameras, TheCameraWhoseStretchHoldsTheVehicleIsLiveAndABoundaryFallsToTheFirst) {
    struct Case {
        std::vector<float> distances;
        float at;
        int live;
    };
    // With cameras at 0, 300 and 700 on a 1000 m route the stretches are 0-300, 300-700 and
    // 700-1000. 450 lies inside the second, giving 1. Exactly 300, 700 or 1000 lies strictly
    // inside none, so the answer falls back to 0. With cameras at 200 and 600, 50 still gives 0
    // because the first stretch begins at the start of the route, while 600.5 is just past the
    // bound and gives 1.
    const std::vector<Case> cases{
        {{0.0f, 300.0f, 700.0f}, 150.0f, 0}, {{0.0f, 300.0f, 700.0f}, 450.0f, 1},
        {{0.0f, 300.0f, 700.0f}, 900.0f, 2}, {{0.0f, 300.0f, 700.0f}, 300.0f, 0},
        {{0.0f, 300.0f, 700.0f}, 700.0f, 0}, {{200.0f, 600.0f}, 50.0f, 0},
        {{200.0f, 600.0f}, 600.5f, 1},       {{0.0f, 300.0f, 700.0f}, 1000.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.at));
        VOXA::CameraRoute& cameras = Build(c.distances, 1000.0f);
        vehicle->transform().SetPosition({0.0f, 0.0f, c.at});
        // The choice can be asked for before the route cameras are switched on; it depends on the
        // vehicle's place and not on who holds the view.
        EXPECT_EQ(cameras.GetClosestCameraOnRoute(), c.live);
        manager->ToggleRouteCameras(true);
        // Switching on only resets the priorities. The live camera gets its priority during a
        // frame, so one step is needed before reading them.
        kit.world.Step();
        std::vector<int> expected(c.distances.size(), 0);
        // 100 is the default cameraPriority; the other cameras are expected to stay at 0.
        expected[static_cast<std::size_t>(c.live)] = 100;
        EXPECT_EQ(Priorities(cameras), expected);
        // The cameras give up the view before their root is destroyed, so the next case begins
        // with the toggle off and a new camera route.
        manager->ToggleRouteCameras(false);
        engine::DestroyImmediate(cameras.gameObject());
    }
}

TEST_F(RouteCameras, WithoutARouteTheNearestCameraIsLiveAndTheEarlierWinsATie) {
    VOXA::CameraRoute& cameras = Build({0.0f, 10.0f, 20.0f}, 0.0f);
    // From the origin the first two cameras are both 5 m away and the third 40 m, so the tie goes
    // to index 0. From z = 30 the third is 10 m away and the others about 30.4 m, so index 2 wins.
    const std::vector<Vector3> places{{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {0, 0, 40.0f}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        cameras.cameras()[i]->transform().SetPosition(places[i]);
    }
    vehicle->transform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(cameras.GetClosestCameraInWorld(), 0);
    vehicle->transform().SetPosition({0.0f, 0.0f, 30.0f});
    EXPECT_EQ(cameras.GetClosestCameraInWorld(), 2);
}

TEST_F(RouteCameras, AfterATurnOnEveryCameraWaitsAtZeroUntilTheNextFrame) {
    VOXA::CameraRoute& cameras = Build({0.0f, 500.0f}, 1000.0f);
    vehicle->transform().SetPosition({0.0f, 0.0f, 700.0f});
    // A leftover value is planted so that the zeros after the toggle prove a reset; untouched
    // defaults could otherwise pass the check.
    cameras.cameras()[0]->VirtualCamera()->priority = 55;
    manager->ToggleRouteCameras(true);
    EXPECT_TRUE(cameras.Active);
    EXPECT_EQ(Priorities(cameras), (std::vector<int>{0, 0}));
    kit.world.Step();
    EXPECT_EQ(Priorities(cameras), (std::vector<int>{0, 100}));
    // Off: all at 0 and no more choosing.
    manager->ToggleRouteCameras(false);
    // The vehicle moves into the first camera's stretch, so a route that was still choosing would
    // raise that camera to 100.
    vehicle->transform().SetPosition({0.0f, 0.0f, 100.0f});
    kit.world.Step();
    EXPECT_EQ(Priorities(cameras), (std::vector<int>{0, 0}));
}

TEST_F(RouteCameras, TracksideCamerasWatchWhatTheCameraManagerFollows) {
    VOXA::CameraRoute& cameras = Build({0.0f, 500.0f}, 1000.0f);
    GameObject& other = GameObject::Create("Other");
    // The target changes after the cameras were handed over and without the route cameras being
    // switched on, so the new target has to reach cameras the manager already holds. Both follow
    // and lookAt must change.
    manager->SetTarget(&other.transform());
    for (const auto& camera : cameras.cameras()) {
        EXPECT_EQ(camera->VirtualCamera()->follow.get(), &other.transform());
        EXPECT_EQ(camera->VirtualCamera()->lookAt.get(), &other.transform());
    }
}

// The distances 700, 0, 300, 300 sort to creation indexes 1, 2, 3, 0. The two cameras at 300 keep
// their order as children, which needs a stable sort or an equal tie-break.
TEST(CameraRouteTest, CamerasAscendByRouteDistanceKeepingHierarchyOrderOnTies) {
    testing_support::TestWorld world;
    engine::GameObject& root = engine::GameObject::Create("Route [Camera]");
    auto& cameraRoute = root.AddComponent<VOXA::CameraRoute>();
    std::vector<VOXA::RouteCamera*> made;
    for (const float distance : {700.0f, 0.0f, 300.0f, 300.0f}) {
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        camera.transform().SetParent(&root.transform());
        made.push_back(&camera.AddComponent<VOXA::RouteCamera>());
        made.back()->routeDistance = distance;
    }
    made[1]->gameObject().SetActive(false);  // inactive cameras are gathered too
    // The component was added before it had any children, so the cameras are gathered by an
    // explicit call here.
    cameraRoute.GetCameras();
    const auto& cameras = cameraRoute.cameras();
    ASSERT_EQ(cameras.size(), 4u);
    EXPECT_EQ(cameras[0].get(), made[1]);
    EXPECT_EQ(cameras[1].get(), made[2]);
    EXPECT_EQ(cameras[2].get(), made[3]);
    EXPECT_EQ(cameras[3].get(), made[0]);
    // The tests above count on this default when they expect 100 for the live camera.
    EXPECT_EQ(cameraRoute.cameraPriority, 100);
    EXPECT_FLOAT_EQ(cameraRoute.volume, 0.8f);
}

}  // namespace
