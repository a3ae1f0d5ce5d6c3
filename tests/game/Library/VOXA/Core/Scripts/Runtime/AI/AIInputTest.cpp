// The AI rider's hands: throttle and brake toward the target speed (scaled by the game's
// bot-speed multiple), steering toward the target point, the boost decision held for five
// seconds, and backing out while stuck.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIInput.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/support/AIRiderRig.h"

namespace {

using ai_test::AIRiderRig;

// Sets a target speed and target point on a riding rig, runs the input controller's Update, and
// compares the pedals, steering and boost it chooses with hand-worked values. Several tests also
// read the vehicle, to see that the choice was passed on. Update works from whatever the
// controller and recovery hold at that moment, so each test sets those first; the boost test also
// steps the world, since its decision depends on elapsed time.
class AIInputTest : public ::testing::Test {
protected:
    AIInputTest() { rig.Riding(); }
    // The source is static and outlives the fixture, so it is cleared to keep one test's multiple
    // out of the next.
    ~AIInputTest() override { VOXA::AIInput::SetBotSpeedMultipleSource(nullptr); }

    // Target point `degrees` to the right of the bike's heading, 20 m away.
    void AimAt(float degrees) {
        // Sine goes to x (right) and cosine to z (ahead): 30 degrees gives a point 10 m right and
        // about 17.3 m ahead.
        const float rad = degrees * engine::Mathf::Deg2Rad;
        rig.ai->TargetPosition = rig.bike->transform().TransformPoint(
            {20.0f * std::sin(rad), 0.0f, 20.0f * std::cos(rad)});
    }
    VOXA::AIInput& input() { return *rig.ai->InputController; }

    AIRiderRig rig;
};

// One row of settings with the pedals expected from them: speeds in km/h, the multiple in percent,
// pedals from 0 to 1.
struct PedalCase {
    float sensitivity;
    int botSpeedMultiple;
    float target;
    float speed;
    float throttle;
    float brake;
};

TEST_F(AIInputTest, ThrottleAndBrakeCloseOnTheTargetSpeed) {
    // A pedal is a tenth of the speed gap times the sensitivity: 5 short gives throttle 0.5, 5
    // over gives brake 0.5, and 10 short at 0.8 gives 0.8. The multiple scales the throttle, not
    // the target: 2 short at 50% is 0.2 * 0.5 = 0.1, where a halved target would have meant
    // braking.
    const PedalCase cases[] = {
        {1.0f, 100, 100.0f, 95.0f, 0.5f, 0.0f},  {1.0f, 200, 100.0f, 95.0f, 1.0f, 0.0f},
        {1.0f, 100, 100.0f, 100.0f, 0.0f, 0.0f}, {1.0f, 100, 100.0f, 105.0f, 0.0f, 0.5f},
        {0.8f, 100, 100.0f, 90.0f, 0.8f, 0.0f},  {1.0f, 50, 100.0f, 98.0f, 0.1f, 0.0f},
    };
    for (const PedalCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.botSpeedMultiple << "% " << c.speed << " -> " << c.target);
        rig.behaviour->throttleSensitivity = c.sensitivity;
        rig.behaviour->brakeSensitivity = c.sensitivity;
        const int multiple = c.botSpeedMultiple;
        // Captured by value, because the source stays installed after this pass of the loop has
        // ended.
        VOXA::AIInput::SetBotSpeedMultipleSource([multiple] { return multiple; });
        rig.vehicle->speedKmh = c.speed;
        rig.ai->TargetSpeed = c.target;
        AimAt(0.0f);
        input().Update();
        EXPECT_NEAR(input().ThrottleInput, c.throttle, 1e-4f);
        EXPECT_NEAR(input().BrakeInput, c.brake, 1e-4f);
        EXPECT_NEAR(rig.vehicle->ThrottleInput(), c.throttle, 1e-4f);
        EXPECT_NEAR(rig.vehicle->BrakeInput(), c.brake, 1e-4f);
        EXPECT_EQ(rig.vehicle->HandbrakeInput(), 0.0f);
    }
}

TEST_F(AIInputTest, SteeringFollowsTheBearingOfTheTargetPoint) {
    rig.behaviour->steerSensitivity = 1.0f;
    // Full lock is reached at 20 degrees: 10 gives 0.5, -6 gives -0.3, and 30 is clamped to 1.
    const std::pair<float, float> cases[] = {
        {30.0f, 1.0f}, {-30.0f, -1.0f}, {10.0f, 0.5f}, {-6.0f, -0.3f}, {0.0f, 0.0f}};
    for (const auto& [degrees, steer] : cases) {
        SCOPED_TRACE(degrees);
        AimAt(degrees);
        input().Update();
        EXPECT_NEAR(input().SteerInput, steer, 1e-3f);
        EXPECT_NEAR(rig.vehicle->SteerInput(), steer, 1e-3f);
    }
}

TEST_F(AIInputTest, AStuckRiderBacksOutWithTheBrakeAndTheSteeringTurnedRound) {
    rig.behaviour->steerSensitivity = 1.0f;
    rig.ai->TargetSpeed = 100.0f;
    AimAt(10.0f);
    // Set by hand, without waiting for recovery to notice. A target of 100 and a point 10 degrees
    // right would otherwise mean throttle and steering of +0.5.
    rig.ai->RecoverController->IsStuck = true;
    input().Update();
    EXPECT_EQ(input().ThrottleInput, 0.0f);
    EXPECT_EQ(input().BrakeInput, 1.0f);
    EXPECT_EQ(input().BoostInput, 0.0f);
    EXPECT_NEAR(input().SteerInput, -0.5f, 1e-3f);
    EXPECT_EQ(rig.vehicle->BrakeInput(), 1.0f);
}

TEST_F(AIInputTest, AnInactiveRiderLetsGoAndAnEngineThatIsOffIsStarted) {
    rig.vehicle->StopEngine();
    rig.ai->TargetSpeed = 100.0f;
    // The target of 100 stays set, so the zero throttle comes from being inactive, while the
    // engine is started regardless.
    rig.ai->ToggleActive(false);
    input().Update();
    EXPECT_TRUE(rig.vehicle->IsEngineOn());
    EXPECT_EQ(input().ThrottleInput, 0.0f);
    EXPECT_EQ(input().SteerInput, 0.0f);
}

TEST_F(AIInputTest, TheBoostDecisionIsHeldFiveSecondsAndNeverTakenNearTheTarget) {
    rig.Route().speedZones = {{-1.0f, 1e6f, -1.0f, 0.3f}};
    // The override yields the same 100 whenever the controller works out its target again during
    // the steps below.
    rig.behaviour->speedOverride = 100.0f;
    rig.ai->TargetSpeed = 100.0f;
    rig.vehicle->speedKmh = 96.0f;
    // 400 steps are 8 seconds, longer than one hold, so a fresh decision falls due while the rider
    // is only 4 km/h short.
    for (int i = 0; i < 400; ++i) {
        input().Update();
        ASSERT_EQ(input().BoostInput, 0.0f);
        rig.Step();
    }
    rig.vehicle->speedKmh = 50.0f;
    engine::Random::Shared().InitState(11);
    int changes = 0;
    // -1 means no reading yet, so the first value is not taken for a change; the -100 below lets
    // the first real change pass the five-second check.
    float last = -1.0f;
    float lastChange = -100.0f;
    int boosted = 0;
    for (int i = 0; i < 3000; ++i) {  // 60 s
        input().Update();
        const float boost = input().BoostInput;
        ASSERT_TRUE(boost == 0.0f || boost == 1.0f);
        boosted += boost == 1.0f;
        if (last >= 0.0f && boost != last) {
            ++changes;
            EXPECT_GE(engine::Time::time() - lastChange, 5.0f - 1e-3f);
            lastChange = engine::Time::time();
        }
        last = boost;
        rig.Step();
    }
    // Both outcomes must turn up within the 60 seconds; the seed above keeps that repeatable.
    EXPECT_GT(boosted, 0);
    EXPECT_LT(boosted, 3000);

    // The ban has to show in the very next Update, without waiting for a hold to run out.
    rig.behaviour->canUseBoost = false;
    input().Update();
    EXPECT_EQ(input().BoostInput, 0.0f);
}

}  // namespace
