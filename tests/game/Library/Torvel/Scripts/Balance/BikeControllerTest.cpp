/*
 * Drives a complete bike controller through a test rig and checks what it does to its body, wheels
 * and game hooks. A test sets the driver's inputs or writes the body's velocity directly, advances
 * the rig by fixed steps of 0.02 s, and then reads the controller's state, the wheel values or the
 * list of recorded hook calls. Order matters throughout: an input takes effect only in the next
 * step, and crashes are found by comparing the velocity of one step with that of the step before.
 * Several tests depend on whether the bike belongs to the player, since ads, speed lines, respawn
 * and nitro messages are meant for that bike alone.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

using engine::Vector3;

TEST(BikeControllerTest, HardKickCrashesBlocksControlAndStartsNothingForAnAiBike) {
    BikeRig rig(Racer::Ai);
    int crashEvents = 0;
    VOXA::VOXAEvents::OnVehicleCrash.AddListener(&rig, [&](VOXA::VOXAEntity&) { ++crashEvents; });
    int crashes = 0;
    rig.bike->OnCrashAction.Add([&] { ++crashes; });
    // The speed needs a step of its own before it is zeroed, because the crash check compares
    // velocities between steps. Stopping from 22.3 gives 497.3, just under the limit of 500, while
    // 22.4 below gives 501.8.
    rig.body->v = {0.0f, 0.0f, 22.3f};
    rig.Step();
    rig.body->v = {};
    rig.Step();
    EXPECT_FALSE(rig.bike->InCrash()) << "497 (m/s)^2 is no crash";
    rig.body->v = {0.0f, 0.0f, 22.4f};
    rig.Step();
    rig.body->v = {};
    rig.Step();
    EXPECT_TRUE(rig.bike->InCrash());
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(rig.bike->BlockControl);
    EXPECT_FALSE(rig.bike->crashSequenceRunning());
    // 200 steps are 4 s, twice the wait before the ad in a player's crash, so a sequence started
    // by mistake would have left calls in the hooks by now.
    rig.Step(200);
    EXPECT_TRUE(rig.hooks->calls.empty());
    EXPECT_EQ(crashEvents, 0);
    EXPECT_TRUE(rig.bike->InCrash()) << "an AI bike stays crashed until it is reset";
}

TEST(BikeControllerTest, RollingBackwardsOnTheGroundCrashesAboveTheLimit) {
    struct Case {
        float speed;
        bool grounded, crash;
    };
    // Even the fastest row changes the velocity by only 64 (m/s)^2 when it is set, so the
    // hard-impact rule cannot cause these crashes and only the backward limit is tested.
    const Case cases[] = {{-5.0f, true, false}, {-5.1f, true, true}, {-8.0f, false, false}};
    for (const Case& c : cases) {
        BikeRig rig;
        rig.front->grounded = rig.rear->grounded = c.grounded;
        rig.body->v = {0.0f, 0.0f, c.speed};
        rig.Step(3);
        EXPECT_EQ(rig.bike->InCrash(), c.crash) << c.speed;
    }
}

TEST(BikeControllerTest, PlayersCrashRunsRagdollAdRespawnAndEventInOrder) {
    BikeRig rig(Racer::Player);
    VOXA::VOXAEntity* crashed = nullptr;
    VOXA::VOXAEvents::OnVehicleCrash.AddListener(
        &rig, [&](VOXA::VOXAEntity& entity) { crashed = &entity; });
    rig.body->v = {0.0f, 0.0f, 30.0f};
    rig.Step();
    rig.body->v = {};
    rig.Step();
    ASSERT_TRUE(rig.bike->InCrash());
    EXPECT_EQ(rig.hooks->Count("EnableRagdoll"), 1);
    EXPECT_EQ(rig.hooks->Count("ShowAdInter"), 0);
    // Two seconds are 100 steps. This stops just short of them, and the 6 further steps below
    // carry the sequence past the wait with a little room for rounding.
    rig.Step(97);
    EXPECT_EQ(rig.hooks->Count("ShowAdInter"), 0) << "the ad waits two seconds";
    rig.Step(6);
    const std::vector<std::string> expected{"EnableRagdoll", "ShowAdInter", "Reposition"};
    std::vector<std::string> crashCalls;
    for (const std::string& call : rig.hooks->calls) {
        // The player's bike also reports speed lines while it moves, and those calls would upset
        // the comparison of the crash order. Searching with rfind at position 0 matches only at
        // the start of the text.
        if (call.rfind("SpeedLine", 0) != 0) {
            crashCalls.push_back(call);
        }
    }
    EXPECT_EQ(crashCalls, expected);
    EXPECT_EQ(crashed, rig.racer) << "the kit hears of the crash last";
}

TEST(BikeControllerTest, ResetDuringTheCrashWaitCancelsTheSequence) {
    BikeRig rig(Racer::Player);
    int crashEvents = 0;
    VOXA::VOXAEvents::OnVehicleCrash.AddListener(&rig, [&](VOXA::VOXAEntity&) { ++crashEvents; });
    rig.body->v = {0.0f, 0.0f, 30.0f};
    rig.Step();
    rig.body->v = {};
    rig.Step();
    ASSERT_TRUE(rig.bike->crashSequenceRunning());
    // 0.4 s into the two-second wait: the ragdoll is already on, but the ad, the respawn and the
    // crash event are still to come. The reset has to stop all three and hand the rider back to
    // the animator.
    rig.Step(20);
    rig.bike->ResetVehicle();
    EXPECT_FALSE(rig.bike->InCrash());
    EXPECT_FALSE(rig.bike->BlockControl);
    EXPECT_FALSE(rig.bike->crashSequenceRunning());
    // Runs well past the moment at which the cancelled wait would have ended, so a sequence that
    // was only hidden, not stopped, would show up here.
    rig.Step(200);
    EXPECT_EQ(rig.hooks->Count("ShowAdInter"), 0);
    EXPECT_EQ(rig.hooks->Count("Reposition"), 0) << "no second respawn after the reset";
    EXPECT_EQ(crashEvents, 0);
    EXPECT_EQ(rig.hooks->Count("EnableAnimator"), 1);
}

TEST(BikeControllerTest, ResetLiftsLevelsIdlesAndSelectsNeutral) {
    BikeRig rig;
    rig.bike->SetCurrentGear(2);
    // Only the heading may survive the reset. The pitch of 20 degrees has to go, while the yaw of
    // 90 stays so that the bike still faces the same way.
    rig.bike->transform().SetRotation(engine::Quat::Euler(20.0f, 90.0f, 30.0f));
    rig.body->v = {1.0f, 2.0f, 3.0f};
    rig.bike->ResetVehicle();
    EXPECT_EQ(rig.bike->CurrentGear(), 0);
    EXPECT_EQ(rig.bike->EngineRPM(), rig.bike->MinRPM());
    EXPECT_EQ(rig.body->v, Vector3{});
    EXPECT_NEAR(rig.bike->transform().position().y, 2.0f, 1e-5f);
    const Vector3 euler = rig.bike->transform().eulerAngles();
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
    // The modulo makes a full turn of 360 degrees read as 0, since both describe the same level
    // pitch.
    EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 1e-3f);

    // The second reset starts from the height left by the first, so the lift of 2 adds up to 4: it
    // is relative to the bike's position, not a fixed height. The velocity is left alone because
    // the body is now kinematic.
    rig.body->kinematic = true;
    rig.body->v = {1.0f, 0.0f, 0.0f};
    rig.bike->ResetVehicle();
    EXPECT_EQ(rig.body->v, (Vector3{1.0f, 0.0f, 0.0f})) << "a kinematic body keeps its velocity";
    EXPECT_NEAR(rig.bike->transform().position().y, 4.0f, 1e-5f);
}

TEST(BikeControllerTest, HeldHandbrakeOnTheGridDoesNotFlipTheGear) {
    BikeRig rig;
    rig.driver->handBrake = true;
    // Counting the changes catches a gear that flips away and back within the second, which the
    // final gear of 0 alone would not reveal.
    int changes = 0;
    rig.bike->OnChangeGearAction().Add([&](int) { ++changes; });
    rig.Step(50);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(rig.bike->CurrentGear(), 0);
}

TEST(BikeControllerTest, BrakingFromStandstillCrawlsBackwardsAtTheTargetSpeed) {
    BikeRig rig;
    rig.driver->brake = 1.0f;
    rig.Step();
    EXPECT_EQ(rig.bike->CurrentGear(), -1);
    float previous = rig.body->v.z;
    // From about zero the crawl needs 30 steps of 0.1 m/s to reach -3 m/s. The other 30 show that
    // it holds there, which also keeps it clear of the 5 m/s at which rolling backwards counts as
    // a crash.
    for (int i = 0; i < 60; ++i) {
        rig.Step();
        EXPECT_LE(previous - rig.body->v.z, 0.1f + 1e-5f) << "at most 5 m/s per second";
        previous = rig.body->v.z;
    }
    EXPECT_NEAR(rig.body->v.z, -3.0f, 1e-4f);
    EXPECT_EQ(rig.rear->motor, -0.001f) << "a standing wheel gets the unlocking torque";
}

TEST(BikeControllerTest, SteeringLeansIntoTheTurnAndShiftsTheWheels) {
    BikeRig rig;
    // Setting 20 m/s at once is a change of 400 (m/s)^2, still below the crash limit of 500.
    rig.body->v = {0.0f, 0.0f, 20.0f};
    rig.driver->throttle = 0.5f;
    rig.driver->steer = 1.0f;
    rig.Step();
    EXPECT_NEAR(rig.bike->TargetLean(), -20.0f, 1e-4f);
    // The angular velocity is in world space. Undoing the body's rotation brings it into the
    // bike's own frame, where z is the roll axis.
    const Vector3 local = engine::Quat::Inverse(rig.body->rotation()) * rig.body->w;
    EXPECT_NEAR(local.z, -2.0f, 1e-4f) << "full roll rate toward a right lean";

    rig.driver->steer = 0.0f;
    // A roll of +90 degrees is a full lean to the left, so both wheels move by the whole offset of
    // 0.1 towards negative x, as WheelOffsetX(90, 0.1) gives.
    rig.bike->transform().SetRotation(engine::Quat::AngleAxis(90.0f, Vector3{0, 0, 1}));
    rig.Step();
    EXPECT_NEAR(rig.bike->CurrentLean(), 90.0f, 1e-3f);
    EXPECT_NEAR(rig.bike->FrontWheel()->transform().localPosition().x, -0.1f, 1e-5f);
    EXPECT_NEAR(rig.bike->RearWheel()->transform().localPosition().x, -0.1f, 1e-5f);
}

TEST(BikeControllerTest, RiderAnimationHasADefinedFactorWithoutATopSpeed) {
    BikeRig rig;  // the test bike has no speed limit
    // With a limit of 0, a plain ratio of speed to top speed would divide by zero. The checks
    // below therefore ask for a finite angle and for a factor above 0.3.
    ASSERT_EQ(rig.bike->Engine.SpeedLimit, 0.0f);
    rig.body->v = {0.0f, 0.0f, 25.0f};
    rig.driver->throttle = 0.5f;
    rig.driver->steer = 1.0f;
    rig.Step(20);
    EXPECT_TRUE(std::isfinite(rig.bike->RiderSteerAngle()));
    EXPECT_GT(rig.bike->RiderSteerAngle(), rig.bike->CurrentSteerAngle() * 0.3f)
        << "the factor still grows with speed";
}

TEST(BikeControllerTest, InTheAirTheRiderPitchesAndYaws) {
    BikeRig rig;
    rig.front->grounded = rig.rear->grounded = false;
    rig.driver->pitch = 1.0f;
    rig.driver->steer = -1.0f;
    rig.Step();
    // One step of full input adds 2 * 0.02 = 0.04, and the yaw takes the sign of the steering.
    EXPECT_NEAR(rig.bike->AdditionalPitchAngular(), 2.0f * 0.02f, 1e-6f);
    EXPECT_NEAR(rig.bike->AdditionalYawAngular(), -2.0f * 0.02f, 1e-6f);
    EXPECT_EQ(rig.bike->CurrentLean(), 0.0f);

    // The pitch input is still held. On the ground it no longer turns the bike: the spin added in
    // the air is cleared, and the same input moves the centre of mass instead.
    rig.front->grounded = rig.rear->grounded = true;
    rig.Step();
    EXPECT_EQ(rig.bike->AdditionalPitchAngular(), 0.0f);
    EXPECT_NEAR(rig.body->com.z, rig.bike->FrontComPosition->localPosition().z, 1e-5f)
        << "leaning forward on level wheels moves the weight forward";
}

TEST(BikeControllerTest, NitroRefillPostsOnceOnThePlayersBikeOnly) {
    for (const bool player : {true, false}) {
        Mek::BikeSetup setup = TestBikeSetup();
        setup.Engine.EnableBoost = true;
        BikeRig rig(setup);
        if (player) {
            rig.bike->gameObject().SetTag("Player");
        }
        rig.bike->SetNitrousActive(true);
        rig.driver->boost = true;
        rig.Step(400);
        // Both checks look at the end of the refill after 8 s. The tagged bike has posted its one
        // message and left the refill state; the untagged one posts nothing and is still in it.
        EXPECT_EQ(rig.hooks->Count("OnNitroChange true"), player ? 1 : 0);
        EXPECT_EQ(rig.bike->InBoostRefill(), !player);
    }
}

TEST(BikeControllerTest, InitTakesTheUpgradedTopSpeedAndRemoteNitroSettings) {
    BikeRig rig;
    rig.bike->gameObject().SetTag("Player");
    rig.hooks->topSpeed = 180;
    rig.hooks->refill = 30;
    rig.bike->Init();
    // The upgraded top speed is given in km/h and stored in m/s: 180 / 3.6 = 50.
    EXPECT_FLOAT_EQ(rig.bike->Engine.SpeedLimit, 50.0f);
    EXPECT_TRUE(rig.bike->Engine.EnableBoost);
    EXPECT_TRUE(rig.bike->Engine.BoostRefill);
    EXPECT_EQ(rig.bike->Engine.BoostRefillTime, 30.0f);
    ASSERT_NE(rig.bike->chaseCam(), nullptr);
    EXPECT_EQ(rig.bike->chaseCam()->gameObject().name(), "Chase");

    rig.hooks->useNitro = false;
    // An empty top speed must not overwrite the limit, so the 50 set by the first Init stays, not
    // the 0 the rig began with.
    rig.hooks->topSpeed.reset();
    rig.bike->Init();
    EXPECT_FALSE(rig.bike->Engine.EnableBoost);
    EXPECT_FLOAT_EQ(rig.bike->Engine.SpeedLimit, 50.0f) << "no profile keeps the limit";
}

TEST(BikeControllerTest, BrakeTutorialOpensOnce) {
    BikeRig rig;
    rig.bike->gameObject().SetTag("Player");
    engine::GameObject& trigger = engine::GameObject::Create("Trigger");
    trigger.SetTag("TutorialCollider");
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    rig.bike->OnTutorialTriggerEnter(plain);
    EXPECT_EQ(rig.hooks->Count("TutorialPopup"), 0) << "only a tutorial collider opens it";
    rig.bike->OnTutorialTriggerEnter(trigger);
    // The trigger is only marked for destruction, so the object still exists and can be entered
    // again. The popup must not open a second time.
    rig.bike->OnTutorialTriggerEnter(trigger);
    EXPECT_EQ(rig.hooks->Count("TutorialPopup"), 1);
    EXPECT_TRUE(trigger.IsDestroyPending());
}

TEST(BikeControllerTest, CompletedBrakeTutorialNeverOpens) {
    BikeRig rig;
    rig.bike->gameObject().SetTag("Player");
    rig.hooks->brakeTutorialDone = true;
    engine::GameObject& trigger = engine::GameObject::Create("Trigger");
    trigger.SetTag("TutorialCollider");
    rig.bike->OnTutorialTriggerEnter(trigger);
    EXPECT_EQ(rig.hooks->Count("TutorialPopup"), 0);
    EXPECT_FALSE(rig.bike->openTutorialPopup());
    // A tutorial that is already done leaves the trigger in place: it is used up only when the
    // popup opens.
    EXPECT_FALSE(trigger.IsDestroyPending());
}

TEST(BikeControllerTest, SpeedLinesSwitchAtFiftyOnThePlayersBikeOnly) {
    for (const Racer kind : {Racer::Ai, Racer::Player}) {
        BikeRig rig(kind);
        rig.body->v = {0.0f, 0.0f, 51.0f / 3.6f};
        rig.Step();
        if (kind == Racer::Ai) {
            EXPECT_TRUE(rig.hooks->calls.empty());
            continue;
        }
        // Counts of at least one allow the state to be reported more than once. What matters is
        // that no "off" appears above 50 km/h.
        EXPECT_GE(rig.hooks->Count("SpeedLine on"), 1);
        EXPECT_EQ(rig.hooks->Count("SpeedLine off"), 0);
        rig.body->v = {0.0f, 0.0f, 49.0f / 3.6f};
        rig.Step();
        EXPECT_GE(rig.hooks->Count("SpeedLine off"), 1);
    }
}

TEST(BikeControllerTest, ThrottleStartsAStoppedEngineAfterTheDelay) {
    Mek::BikeSetup setup = TestBikeSetup();
    setup.StartEngineInAwake = false;
    BikeRig rig(setup);
    float delay = -1.0f;
    rig.bike->OnStartEngineAction.Add([&](float d) { delay = d; });
    rig.Step(5);
    EXPECT_FALSE(rig.bike->EngineIsOn());
    rig.driver->throttle = 0.6f;
    rig.Step();
    EXPECT_FLOAT_EQ(delay, 0.5f);
    EXPECT_FALSE(rig.bike->EngineIsOn());
    // Together with the step before, this makes 25 steps or 0.5 s, the announced delay. The engine
    // is still off at that point although its revolutions already rise, and the 2 further steps
    // take it over the limit.
    rig.Step(24);
    EXPECT_FALSE(rig.bike->EngineIsOn());
    EXPECT_GT(rig.bike->EngineRPM(), 0.0f);
    rig.Step(2);
    EXPECT_TRUE(rig.bike->EngineIsOn());
    rig.bike->StopEngine();
    EXPECT_FALSE(rig.bike->EngineIsOn());
    EXPECT_EQ(rig.bike->EngineRPM(), 0.0f);
}

TEST(BikeControllerTest, AccelerationDrivesTheRearWheelInFirstGear) {
    BikeRig rig;
    rig.driver->throttle = 1.0f;
    rig.Step();
    EXPECT_EQ(rig.bike->CurrentGear(), 1);
    // The first step ends with the shift from neutral into first gear, so the drive torque is read
    // after one more step in that gear.
    rig.Step();
    const float expected = 1.0f * rig.bike->CurrentMotorTorque() * 150.0f * 9.0f;
    EXPECT_NEAR(rig.rear->motor, expected, 1e-2f);
    EXPECT_EQ(rig.front->motor, 0.0f) << "the front wheel is not driven";
}

TEST(BikeControllerTest, FullBrakeRampsTheWheelBrakes) {
    BikeRig rig;
    rig.body->v = {0.0f, 0.0f, 20.0f};
    rig.bike->SetCurrentGear(3);
    rig.driver->brake = 1.0f;
    rig.Step(25);
    // After half a second of full brake the wheel has only about 0.64 of 800, because the pressure
    // builds up over time. Releasing it below takes a single step.
    EXPECT_NEAR(rig.front->brake / 800.0f, 0.64f, 0.02f);
    rig.driver->brake = 0.0f;
    rig.driver->throttle = 1.0f;
    rig.Step();
    EXPECT_EQ(rig.front->brake, 0.0f) << "released at once";
}

}  // namespace
}  // namespace torvel_test
