/*
 * Runs short headless races and hand-built scenes to check how a rider switches between animated
 * and physical. The fixture installs the game's services and race options, after which a test
 * begins the race, steps the world in fixed frames and reads the switch found under a racer's
 * bike. The race tests cover the seated state, the crash and respawn cycle, and the velocity
 * handed to the bones. The last two tests use a bare world instead, where the switch is added
 * directly with AddTo and no race drives it.
 */
#include "game/Scripts/Core/RagdollEnabler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Balance/RiderBuilder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::HeadlessRace;

// A headless race of the game, on the game's services, as the program runs it.
class RagdollEnablerTest : public ::testing::Test {
protected:
    // The level folder and the services are registered before a test can call Begin, which takes
    // these options. One player and two opponents give the three racers that the first test
    // counts.
    RagdollEnablerTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        options.level = 1;
        options.laps = 1;
        options.opponents = 2;
    }
    // This body runs before the members are destroyed, so the race ends while the world in kit
    // still exists, and the resources are cleared after the race has stopped.
    ~RagdollEnablerTest() override {
        race.End();
        engine::Resources::Clear();
    }
    void Step(int frames = 1) { kit.world.Step(frames, HeadlessRace::kFrameSeconds); }
    // Gives the countdown at most 2000 frames, so a race that never starts fails at the assertion
    // instead of hanging the run.
    void StepToRacing() {
        for (int i = 0; i < 2000 && race.Manager()->CurrentState() != VOXA::RaceState::Racing;
             ++i) {
            Step();
        }
        ASSERT_EQ(race.Manager()->CurrentState(), VOXA::RaceState::Racing);
    }
    static RagdollEnabler* RagdollOf(const engine::GameObject& bike) {
        return bike.GetComponentInChildren<RagdollEnabler>(true);
    }

    // Declared before race so that it is destroyed after it: members go in reverse order.
    testing_support::KitWorld kit;
    VOXA::HeadlessRaceOptions options;
    HeadlessRace race;
};

TEST_F(RagdollEnablerTest, EveryRacersBikeCarriesAnAnimatedRiderWithItsSwitch) {
    ASSERT_TRUE(race.Begin(options)) << race.error();
    Step(5);
    ASSERT_EQ(race.Racers().size(), 3u);
    for (const VOXA::Competitor* racer : race.Racers()) {
        SCOPED_TRACE(racer->gameObject().name());
        const auto* bike = racer->gameObject().GetComponent<Mek::BikeController>();
        ASSERT_NE(bike, nullptr);
        RagdollEnabler* ragdoll = RagdollOf(racer->gameObject());
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_EQ(bike->ragdollEnabler(), ragdoll);
        // Seven bodies and six joints fit a tree of bones: one root, with each of the other six
        // tied to its parent by a single joint.
        EXPECT_EQ(ragdoll->Rigidbodies.size(), 7u);
        EXPECT_EQ(ragdoll->Joints.size(), 6u);
        EXPECT_EQ(ragdoll->Colliders.size(), 7u);
        EXPECT_FALSE(ragdoll->IsRagdoll());
        ASSERT_NE(bike->animator.get(), nullptr);
        EXPECT_TRUE(bike->animator->enabled());
        EXPECT_EQ(bike->animator->GetCurrentAnimatorStateInfo().name, "Blend Tree");
    }
}

TEST_F(RagdollEnablerTest, ACrashThrowsThePlayerOffAndTheRespawnSeatsThemAgain) {
    ASSERT_TRUE(race.Begin(options)) << race.error();
    StepToRacing();
    Step(100);
    engine::GameObject& player = race.Player()->gameObject();
    auto* bike = player.GetComponent<Mek::BikeController>();
    auto* body = player.GetComponent<engine::Rigidbody>();
    RagdollEnabler* ragdoll = RagdollOf(player);
    ASSERT_TRUE(bike && body && ragdoll);
    ASSERT_FALSE(bike->InCrash());
    // hips is a reference and follows the live transform, while seated is a copy taken before the
    // crash. The later distances therefore measure how far the hips have moved from the seat.
    const engine::Transform& hips = *ragdoll->ragdollRoot.get();
    const engine::Vector3 seated = hips.localPosition();

    // A blow of 30 m/s within one step: a crash.
    body->SetVelocity(body->velocity() + engine::Vector3{0.0f, 0.0f, 30.0f});
    Step();
    ASSERT_TRUE(bike->InCrash());
    EXPECT_TRUE(ragdoll->IsRagdoll());
    EXPECT_FALSE(bike->animator->enabled());
    for (const auto& bone : ragdoll->Rigidbodies) {
        EXPECT_TRUE(bone->useGravity());
        EXPECT_TRUE(bone->detectCollisions());
    }
    for (const auto& collider : ragdoll->Colliders) {
        EXPECT_TRUE(collider->enabled());
    }
    // After 25 frames the hips must have moved by more than 0.05, which shows the bones are
    // simulated, yet each bone must stay within 20 units of the bike, which catches joints or
    // velocities that blow up.
    Step(25);
    EXPECT_GT(engine::Vec3::Distance(hips.localPosition(), seated), 0.05f)
        << "the bones fall on their own, away from the seat";
    for (const auto& bone : ragdoll->Rigidbodies) {
        EXPECT_LT(engine::Vec3::Distance(bone->position(), body->position()), 20.0f)
            << "thrown off, not flung away";
    }

    // The crash sequence respawns the bike two seconds on, which brings the rider back.
    for (int i = 0; i < 400 && bike->InCrash(); ++i) {
        Step();
    }
    EXPECT_FALSE(bike->InCrash());
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_TRUE(bike->animator->enabled());
    for (const auto& bone : ragdoll->Rigidbodies) {
        EXPECT_TRUE(bone->isKinematic());
        EXPECT_FALSE(bone->useGravity());
    }
    for (const auto& collider : ragdoll->Colliders) {
        EXPECT_FALSE(collider->enabled());
    }
    // The animator moves the hips again, so they are only required to be near the recorded seat,
    // not exactly on it.
    EXPECT_LT(engine::Vec3::Distance(hips.localPosition(), seated), 0.2f) << "on the seat";
}

TEST_F(RagdollEnablerTest, TheBonesStartWithTheBikesVelocityNotAtRest) {
    ASSERT_TRUE(race.Begin(options)) << race.error();
    StepToRacing();
    Step(150);
    engine::GameObject& player = race.Player()->gameObject();
    auto* body = player.GetComponent<engine::Rigidbody>();
    RagdollEnabler* ragdoll = RagdollOf(player);
    ASSERT_TRUE(body && ragdoll);
    const engine::Vector3 velocity = body->velocity();
    // Without this speed the test would prove nothing, since bones left at rest would also match a
    // standing bike.
    ASSERT_GT(engine::Vec3::Magnitude(velocity), 3.0f) << "the bike is under way";

    ragdoll->EnableRagdoll();
    for (const auto& bone : ragdoll->Rigidbodies) {
        SCOPED_TRACE(bone->gameObject().name());
        // A distance is never negative, so this is an upper limit: each bone must have the bike's
        // velocity to within 0.0001, before any step has run.
        EXPECT_NEAR(engine::Vec3::Distance(bone->velocity(), velocity), 0.0f, 1e-4f);
    }
    // Still carried along after the world has taken the bones in: gravity and the joints
    // change it a little in one step, not back to rest.
    Step();
    for (const auto& bone : ragdoll->Rigidbodies) {
        SCOPED_TRACE(bone->gameObject().name());
        // The dot product tests direction and speed together. At 10 m/s the squared magnitude is
        // 100 and the threshold 50, so a bone passes only if it still moves at more than 5 m/s
        // along the bike's old course.
        EXPECT_GT(engine::Vec3::Dot(bone->velocity(), velocity),
                  0.5f * engine::Vec3::SqrMagnitude(velocity));
    }
}

// A switch made on a rider by hand, outside a race.
TEST(RagdollEnablerAlone, ABikeWithoutARiderGetsNoSwitchAndSaysSo) {
    testing_support::TestWorld world;
    test::LogCapture log;
    engine::GameObject& bike = engine::GameObject::Create("Bare bike");
    // With no rider under the bike, AddTo returns null and adds no component, so callers have to
    // check the result.
    EXPECT_EQ(RagdollEnabler::AddTo(bike), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"Bare bike", "no ragdoll"}));
    EXPECT_EQ(bike.GetComponentInChildren<RagdollEnabler>(true), nullptr);
}

TEST(RagdollEnablerAlone, StartingAsARagdollLeavesTheBonesPhysicalAndTheAnimatorOff) {
    testing_support::TestWorld world;
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    // The bike is kept inactive while it is assembled, so that startRagdoll is already set when
    // activation starts the switch. Set after activation, the flag would come too late to decide
    // the starting state.
    bike.SetActive(false);
    engine::Animator& animator = Mek::RiderBuilder::Build(bike, {0.0f, 1.0f, 0.0f});
    RagdollEnabler* ragdoll = RagdollEnabler::AddTo(bike);
    ASSERT_NE(ragdoll, nullptr);
    ragdoll->startRagdoll = true;
    bike.SetActive(true);
    EXPECT_TRUE(ragdoll->IsRagdoll());
    EXPECT_FALSE(animator.enabled());
    ASSERT_EQ(ragdoll->Rigidbodies.size(), 7u);
    for (const auto& bone : ragdoll->Rigidbodies) {
        EXPECT_FALSE(bone->isKinematic());
        EXPECT_NEAR(engine::Vec3::Magnitude(bone->velocity()), 0.0f, 1e-6f)
            << "no body carries the rider: it starts at rest";
    }

    // The way back must also work for a rider that began as a ragdoll and was never animated
    // before.
    ragdoll->EnableAnimator();
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_TRUE(animator.enabled());
    for (const auto& joint : ragdoll->Joints) {
        EXPECT_FALSE(joint->enableCollision());
    }
}

}  // namespace
