/*
 * Updates virtual cameras by hand, with a chosen time per update, and checks the pose and lens
 * they arrive at. An update places the body, turns the aim and lets components such as orbit,
 * offset and noise act on the result. The tests keep two results apart: the camera's state is what
 * would be shown, while its transform holds the pose the next update starts from. Offset, shake
 * and roll belong only in the first, otherwise they would add up from update to update. Stages a
 * test does not need are switched off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraOffset.h"
#include "engine/camera/OrbitalTransposer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathExpect.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

class VirtualCameraTest : public ::testing::Test {
protected:
    // Follows and looks at the same target, or at none when it is left out. Each call makes a new
    // object, so cameras in one test share no damping or noise state.
    VirtualCamera& MakeCamera(const char* name, Transform* followed = nullptr) {
        VirtualCamera& camera = GameObject::Create(name).AddComponent<VirtualCamera>();
        camera.follow = followed;
        camera.lookAt = followed;
        return camera;
    }
    Transform& MakeTarget(const Vector3& position = {}) {
        Transform& t = GameObject::Create("Bike").transform();
        t.SetPosition(position);
        return t;
    }

    testing_support::TestWorld world;
};

// The target is both turned and pitched so that the three bindings give different places. World
// space ignores the rotation and gives (5, 2, -10); the full lock uses turn and pitch; the
// world-up lock keeps only the 90 degree turn, which swings the offset to (-10, 2, 0) and the
// camera to (-5, 2, 0).
TEST_F(VirtualCameraTest, TheBodySitsAtTheOffsetInItsBindingFrame) {
    struct Case {
        BindingMode mode;
        Vector3 expected;  // camera position for a target at (5, 0, 0) turned 90 right, pitched 30
    };
    const Vector3 offset{0, 2, -10};
    const Quaternion turn = Quat::Euler(30, 90, 0);
    const Case cases[] = {
        {BindingMode::WorldSpace, Vector3{5, 0, 0} + offset},
        {BindingMode::LockToTarget, Vector3{5, 0, 0} + turn * offset},
        {BindingMode::LockToTargetWithWorldUp, Vector3{5, 0, 0} + Quat::Euler(0, 90, 0) * offset},
    };
    for (const Case& c : cases) {
        Transform& target = MakeTarget({5, 0, 0});
        target.SetRotation(turn);
        VirtualCamera& camera = MakeCamera("Chase", &target);
        // Only the place is under test, so the aim is left out.
        camera.aimMode = AimMode::DoNothing;
        camera.body.bindingMode = c.mode;
        camera.body.followOffset = offset;
        camera.body.damping = {};
        camera.UpdateCameraState(Vec3::Up, 0.02f);
        EXPECT_TRUE(Near(camera.state().position, c.expected, 1e-4f)) << static_cast<int>(c.mode);
        EXPECT_TRUE(Near(camera.transform().position(), c.expected, 1e-4f));  // written back
    }
}

// Damping leaves 100^(-t / damping) of the gap after t seconds. These shares multiply, so 15
// updates at 30 fps and 60 at 120 fps both leave 100^-0.5 = 0.1 of it after half a second, which
// is x = 9 of 10.
TEST_F(VirtualCameraTest, DampedFollowClosesTheGapWhateverTheFrameRate) {
    auto run = [&](float frameSeconds, float seconds) {
        Transform& target = MakeTarget();
        VirtualCamera& camera = MakeCamera("Chase", &target);
        camera.body.bindingMode = BindingMode::WorldSpace;
        camera.body.followOffset = {0, 0, -10};
        camera.body.damping = {1.0f, 1.0f, 1.0f};
        // Has to come before the target moves. A first update is not damped, so without this one
        // the camera would start at the new place and there would be no gap to close.
        camera.UpdateCameraState(Vec3::Up, frameSeconds);  // first update: in place at once
        target.SetPosition({10, 0, 0});
        // Adding a half rounds to the nearest count; a quotient just under 60 would otherwise be
        // cut to 59 frames.
        const int frames = static_cast<int>(seconds / frameSeconds + 0.5f);
        for (int i = 0; i < frames; ++i) {
            camera.UpdateCameraState(Vec3::Up, frameSeconds);
        }
        return camera.state().position.x;
    };
    // After the damping time 99 % of the way; no overshoot; the same path at 30 and 120 fps.
    EXPECT_NEAR(run(1.0f / 60.0f, 1.0f), 9.9f, 0.01f);
    // A bound rather than an exact value: the gap only shrinks, and the small margin is for float
    // rounding.
    EXPECT_LT(run(1.0f / 60.0f, 5.0f), 10.0f + 1e-4f);
    EXPECT_NEAR(run(1.0f / 30.0f, 0.5f), run(1.0f / 120.0f, 0.5f), 1e-3f);
    EXPECT_NEAR(run(1.0f / 30.0f, 0.5f), 9.0f, 0.01f);  // 1 - 100^-0.5
}

TEST_F(VirtualCameraTest, DampingWaitsWhileNoTimePasses) {
    Transform& target = MakeTarget();
    VirtualCamera& camera = MakeCamera("Chase", &target);
    camera.body.bindingMode = BindingMode::WorldSpace;
    camera.UpdateCameraState(Vec3::Up, 0.1f);
    const Vector3 before = camera.state().position;
    target.SetPosition({10, 0, 0});
    // With zero seconds passed the damped camera must not move, although its target is now 10
    // units away.
    camera.UpdateCameraState(Vec3::Up, 0.0f);
    EXPECT_TRUE(Near(camera.state().position, before));
    camera.InvalidateState();  // e.g. the camera was not live: it starts afresh, in place
    // Again zero seconds, but after the invalidation the old pose no longer counts, so the camera
    // goes straight to target plus offset.
    camera.UpdateCameraState(Vec3::Up, 0.0f);
    EXPECT_TRUE(Near(camera.state().position, {10, 0, -10}));
}

TEST_F(VirtualCameraTest, TheAimFacesTheLookAtTarget) {
    Transform& target = MakeTarget({0, 1, 10});
    target.SetRotation(Quat::Euler(0, 90, 0));
    VirtualCamera& camera = MakeCamera("Trackside");
    // Keeps the camera at the origin, so the direction to the target is simply the target's
    // position.
    camera.bodyMode = BodyMode::DoNothing;
    camera.lookAt = &target;
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    EXPECT_TRUE(Near(camera.transform().forward(), Vec3::Normalized({0, 1, 10}), 1e-4f));
    EXPECT_TRUE(Near(camera.state().position, {}));  // stands where it was put
    // The tracked offset is in the target's own frame: 1 forward of a target facing right.
    camera.aim.trackedObjectOffset = {0, 0, 1};
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    // The target faces +X, so one unit forward moves the tracked point from (0, 1, 10) to (1, 1,
    // 10).
    EXPECT_TRUE(Near(camera.state().rotation * Vec3::Forward, Vec3::Normalized({1, 1, 10}), 1e-4f));
}

// The heading turns the follow offset about the up axis: 90 degrees takes (0, 0, -10) to (-10, 0,
// 0). Binding, damping and offset still come from the camera's body settings; the added component
// supplies the heading.
TEST_F(VirtualCameraTest, AnOrbitTurnsTheOffsetByItsHeading) {
    Transform& target = MakeTarget();
    VirtualCamera& camera = MakeCamera("Orbit", &target);
    camera.body.bindingMode = BindingMode::WorldSpace;
    camera.body.damping = {};
    camera.body.followOffset = {0, 0, -10};
    auto& orbital = camera.gameObject().AddComponent<OrbitalTransposer>();
    struct Case {
        float heading;
        Vector3 expected;
    };
    const Case cases[] = {
        {0, {0, 0, -10}}, {90, {-10, 0, 0}}, {-90, {10, 0, 0}}, {180, {0, 0, 10}}};
    for (const Case& c : cases) {
        orbital.xAxis.value = c.heading;
        camera.UpdateCameraState(Vec3::Up, 0.02f);
        EXPECT_TRUE(Near(camera.state().position, c.expected, 1e-3f)) << c.heading;
        // The target stands at the origin, so looking at it means facing opposite to the camera's
        // own position.
        EXPECT_TRUE(Near(camera.transform().forward(), -Vec3::Normalized(c.expected), 1e-3f));
    }
    // Axis input turns it at maxSpeed degrees a second, wrapping round.
    orbital.xAxis.value = 170.0f;
    orbital.xAxis.maxSpeed = 100.0f;
    orbital.xAxis.inputAxisValue = 1.0f;
    camera.UpdateCameraState(Vec3::Up, 0.2f);
    // 170 + 100 * 0.2 = 190 degrees, which wraps to -170.
    EXPECT_NEAR(orbital.xAxis.value, -170.0f, 1e-3f);
}

// Looking along +Z from the origin, the camera's right is world +X, so the shifted place can be
// read directly.
TEST_F(VirtualCameraTest, TheCameraOffsetShiftsInCameraSpace) {
    Transform& target = MakeTarget({0, 0, 10});
    VirtualCamera& camera = MakeCamera("Chase");
    camera.bodyMode = BodyMode::DoNothing;
    camera.lookAt = &target;
    auto& offset = camera.gameObject().AddComponent<CameraOffset>();
    offset.offset = {1, 0, 0};
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    // After the aim: the view slides right and keeps its direction.
    EXPECT_TRUE(Near(camera.state().position, {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(camera.state().rotation * Vec3::Forward, {0, 0, 1}, 1e-4f));
    // The transform keeps the pose without the offset, so nothing piles up.
    EXPECT_TRUE(Near(camera.transform().position(), {}, 1e-4f));
    // A second update shows that the shift starts from the unshifted transform again; if it had
    // been written back, x would now be 2.
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    EXPECT_TRUE(Near(camera.state().position, {1, 0, 0}, 1e-4f));
    // After the body: the camera moves, then looks at the target from there.
    offset.applyAfter = CameraStage::Body;
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    EXPECT_TRUE(Near(camera.state().position, {1, 0, 0}, 1e-4f));
    // The aim now runs after the shift, so it looks from (1, 0, 0) to (0, 0, 10), along (-1, 0,
    // 10).
    EXPECT_TRUE(
        Near(camera.state().rotation * Vec3::Forward, Vec3::Normalized({-1, 0, 10}), 1e-4f));
    // A disabled offset takes no part, and the camera is back at the origin because its transform
    // never moved.
    offset.SetEnabled(false);
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    EXPECT_TRUE(Near(camera.state().position, {}, 1e-4f));
}

TEST_F(VirtualCameraTest, NoiseIsDeterministicAndDoesNotPileUp) {
    // Runs one new camera for a second and returns its shown rotation for each frame. Since the
    // camera and its noise clock are new each time, two runs can differ only through the
    // arguments.
    auto shake = [&](int seed, float amplitudeGain, float frequencyGain) {
        VirtualCamera& camera = MakeCamera("Shaky");
        camera.aimMode = AimMode::DoNothing;
        auto& noise = camera.gameObject().AddComponent<CameraNoise>();
        noise.seed = seed;
        noise.amplitudeGain = amplitudeGain;
        noise.frequencyGain = frequencyGain;
        noise.profile.position[1] = {0.2f, 2.0f};
        std::vector<Quaternion> rotations;
        for (int i = 0; i < 60; ++i) {
            camera.UpdateCameraState(Vec3::Up, 1.0f / 60.0f);
            rotations.push_back(camera.state().rotation);
            // The raw pose on the transform stays clean of shake.
            EXPECT_TRUE(SameRotation(camera.transform().rotation(), Quat::Identity, 1e-4f));
            EXPECT_TRUE(Near(camera.transform().position(), {}, 1e-6f));
        }
        // Sixty updates of 1/60 s add up to one second, scaled by the gain.
        EXPECT_NEAR(noise.noiseTime(), 1.0f * frequencyGain, 1e-4f);
        return rotations;
    };
    const auto first = shake(3, 1.0f, 1.0f);
    const auto again = shake(3, 1.0f, 1.0f);
    const auto other = shake(4, 1.0f, 1.0f);
    // No amplitude must give exactly the identity, not merely a rotation close to it.
    const auto still = shake(3, 0.0f, 1.0f);
    int moved = 0;
    int differs = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], again[i]) << i;  // bit for bit
        EXPECT_EQ(still[i], Quat::Identity) << i;
        // Each comparison adds 0 or 1. Asking for more than 50 of the 60 frames leaves room for
        // moments when the noise passes near zero or two seeds happen to agree.
        moved += Quat::Angle(first[i], Quat::Identity) > 0.01f;
        differs += Quat::Angle(first[i], other[i]) > 0.01f;
    }
    EXPECT_GT(moved, 50);
    EXPECT_GT(differs, 50);
}

TEST_F(VirtualCameraTest, TheNoiseClockRunsWithTheFrequencyGain) {
    VirtualCamera& camera = MakeCamera("Shaky");
    auto& noise = camera.gameObject().AddComponent<CameraNoise>();
    noise.frequencyGain = 0.25f;
    for (int i = 0; i < 10; ++i) {
        camera.UpdateCameraState(Vec3::Up, 0.1f);
    }
    // Ten updates of 0.1 s at a gain of 0.25 move the noise clock by 0.25 s.
    EXPECT_NEAR(noise.noiseTime(), 0.25f, 1e-5f);
    // The shown shake is the noise at the clock's value after the last update, not before it.
    EXPECT_TRUE(SameRotation(camera.state().rotation, Quat::Euler(noise.RotationAt(0.25f))));
}

TEST_F(VirtualCameraTest, AWrittenFinalRotationHoldsWithoutAim) {
    VirtualCamera& camera = MakeCamera("Rolling");
    camera.aimMode = AimMode::DoNothing;
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    camera.SetFinalRotation(Quat::Euler(10, 20, 5));
    EXPECT_TRUE(SameRotation(camera.finalRotation(), Quat::Euler(10, 20, 5)));
    // Both the final rotation and the state change at once, before another update runs.
    EXPECT_TRUE(SameRotation(camera.state().rotation, Quat::Euler(10, 20, 5)));
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    // With no aim to replace it, the written rotation is the one the next update starts from.
    EXPECT_TRUE(SameRotation(camera.state().rotation, Quat::Euler(10, 20, 5)));

    Transform& target = MakeTarget({0, 0, 10});
    camera.lookAt = &target;
    camera.aimMode = AimMode::LookAt;
    camera.SetFinalRotation(Quat::Euler(0, 90, 0));
    camera.UpdateCameraState(Vec3::Up, 0.02f);  // the aim faces the target again
    // The target is straight ahead on +Z, so facing it is the identity and the written 90 degree
    // turn is gone.
    EXPECT_TRUE(SameRotation(camera.state().rotation, Quat::Identity));
}

TEST_F(VirtualCameraTest, DutchRollsTheView) {
    VirtualCamera& camera = MakeCamera("Dutch");
    camera.aimMode = AimMode::DoNothing;
    camera.lens.dutch = 15.0f;
    camera.lens.fieldOfView = 70.0f;
    camera.UpdateCameraState(Vec3::Up, 0.02f);
    EXPECT_TRUE(SameRotation(camera.state().rotation, Quat::AngleAxis(15.0f, Vec3::Forward)));
    EXPECT_FLOAT_EQ(camera.state().lens.fieldOfView, 70.0f);
    // The roll shows in the state only. Kept in the final rotation, it would add another 15
    // degrees at each update.
    EXPECT_TRUE(SameRotation(camera.finalRotation(), Quat::Identity));
}

// A quarter of the way gives 40 + 0.25 * 40 = 50 for the field of view. The orthographic flag
// cannot be mixed, so it changes over at the half, where it already takes the second lens's value.
TEST_F(VirtualCameraTest, LensesBlendNumberByNumber) {
    LensSettings a;
    a.fieldOfView = 40.0f;
    a.orthographic = false;
    LensSettings b;
    b.fieldOfView = 80.0f;
    b.farClipPlane = 2000.0f;
    b.orthographic = true;
    const LensSettings quarter = LensSettings::Lerp(a, b, 0.25f);
    EXPECT_FLOAT_EQ(quarter.fieldOfView, 50.0f);
    EXPECT_FLOAT_EQ(quarter.farClipPlane, 1250.0f);
    EXPECT_FALSE(quarter.orthographic);
    EXPECT_TRUE(LensSettings::Lerp(a, b, 0.5f).orthographic);
    EXPECT_EQ(LensSettings::Lerp(a, b, 3.0f), b);  // clamped
}

}  // namespace
}  // namespace engine
