// The camera route gathers its trackside cameras in route order.
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace {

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
    cameraRoute.GetCameras();
    const auto& cameras = cameraRoute.cameras();
    ASSERT_EQ(cameras.size(), 4u);
    EXPECT_EQ(cameras[0].get(), made[1]);
    EXPECT_EQ(cameras[1].get(), made[2]);
    EXPECT_EQ(cameras[2].get(), made[3]);
    EXPECT_EQ(cameras[3].get(), made[0]);
    EXPECT_EQ(cameraRoute.cameraPriority, 100);
    EXPECT_FLOAT_EQ(cameraRoute.volume, 0.8f);
}

}  // namespace
