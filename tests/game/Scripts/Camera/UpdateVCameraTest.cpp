// The rider camera's roll: a fifth of the lean, to the side of the lean, taken from the object
// three levels up or, away from a vehicle, from the camera's follow target; pitch and yaw stay.
#include "game/Scripts/Camera/UpdateVCamera.h"

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;
using GameSDK::UpdateVCamera;

// Leans beyond half a turn count as leans to the other side: 330 is taken as -30 and gives -6, and
// 390 is a full turn plus 30 and gives 6. Exactly 180 stays positive, at 36.
TEST(UpdateVCamera, TheRollIsAFifthOfTheLeanToItsSide) {
    struct Case {
        float lean;
        float roll;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{30.0f, 6.0f}, Case{180.0f, 36.0f},
                         Case{330.0f, -6.0f}, Case{-30.0f, -6.0f}, Case{390.0f, 6.0f}}) {
        EXPECT_NEAR(UpdateVCamera::RollFor(c.lean), c.roll, 1e-4f) << c.lean;
    }
}

// Camera, head, rider and bike form the chain, so three steps up from the camera is the bike.
TEST(UpdateVCamera, TheCameraRollsWithTheVehicleThreeLevelsUpOrWithItsFollowTarget) {
    testing_support::TestWorld world;
    GameObject& bike = GameObject::Create("Bike");
    GameObject& rider = GameObject::Create("Rider");
    GameObject& head = GameObject::Create("Head");
    GameObject& cameraObject = GameObject::Create("Camera");
    rider.transform().SetParent(&bike.transform());
    head.transform().SetParent(&rider.transform());
    cameraObject.transform().SetParent(&head.transform());
    auto& camera = cameraObject.AddComponent<engine::VirtualCamera>();
    auto& roll = cameraObject.AddComponent<UpdateVCamera>();
    // Holds with no frame run, so the target is found while the component is being added; the
    // parents must be set before that.
    EXPECT_EQ(roll.target.get(), &bike.transform());
    bike.transform().SetRotation(engine::Quat::Euler(0.0f, 0.0f, 20.0f));
    world.Step(3);
    EXPECT_NEAR(camera.lens.dutch, 4.0f, 1e-3f);

    GameObject& loose = GameObject::Create("Loose");
    auto& looseCamera = loose.AddComponent<engine::VirtualCamera>();
    auto& looseRoll = loose.AddComponent<UpdateVCamera>();
    // An object without parents has nothing three levels up, so the roll has to come from the
    // follow target.
    EXPECT_FALSE(looseRoll.target);
    GameObject& marker = GameObject::Create("Marker");
    marker.transform().SetRotation(engine::Quat::Euler(0.0f, 0.0f, 340.0f));
    looseCamera.follow = marker.transform();
    world.Step(3);
    // 340 degrees is a lean of -20, and a fifth of that is -4.
    EXPECT_NEAR(looseCamera.lens.dutch, -4.0f, 1e-3f);
}

}  // namespace
