// Drift scoring of a scripted slide with the default settings (min speed 50 km/h, min angle 20,
// 500 points a second, a multiplier step of 0.1 every third of a second, 2 s to bank): points,
// multipliers, messages, completion and failure, frame by frame at 0.02 s.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/DriftSettings.h"
#include "game/support/RaceWorld.h"
#include "support/KitWorld.h"
#include "support/TestBody.h"

namespace {

using engine::Vector3;
using VOXA::VOXAEvents;

constexpr double kStep = 0.02;
constexpr float kDegrees = 3.14159265f / 180.0f;

class DriftControllerTest : public ::testing::Test {
protected:
    DriftControllerTest() {
        // The thresholds are compared with the raw points, before the multiplier.
        settings->messages = {{"Nice", 500.0f}, {"Great", 1000.0f}, {"Insane", 2000.0f}};
        hub.generalSettings->driftSettings = settings;
        racer.AddComponent<testing_support::TestBody>();
        drift = &racer.AddComponent<VOXA::DriftController>();
        racer.AddComponent<VOXA::VOXAEntity>().Initialize(false);
        body = racer.GetComponent<testing_support::TestBody>();
        // Every event goes into one list as text, so a test can check the order between different
        // events as well as their number.
        VOXAEvents::OnDriftStart.AddListener(
            this, [this](VOXA::DriftController&) { events.push_back("start"); });
        VOXAEvents::OnDriftPointMultiplierReached.AddListener(
            this, [this](VOXA::DriftController&) { events.push_back("multiplier"); });
        VOXAEvents::OnDriftMessage.AddListener(
            this, [this](VOXA::DriftController&, const std::string& text) {
                events.push_back("message " + text);
            });
        VOXAEvents::OnDriftComplete.AddListener(this, [this](VOXA::DriftController&, int points) {
            events.push_back("complete " + std::to_string(points));
        });
        VOXAEvents::OnDriftFail.AddListener(this, [this](VOXA::DriftController&, int points) {
            events.push_back("fail " + std::to_string(points));
        });
        VOXAEvents::OnDriftEnd.AddListener(
            this, [this](VOXA::DriftController&) { events.push_back("end"); });
    }

    // Heading +Z, travelling at `kmh` with the velocity turned `angle` degrees to the right
    // (backwards when `reverse`), for `frames` frames.
    void Ride(float kmh, float angle, int frames, bool reverse = false) {
        const float speed = kmh / 3.6f * (reverse ? -1.0f : 1.0f);
        // The racer is never turned away from +Z, so the direction of the velocity alone sets the
        // slide angle.
        body->SetVelocity(Vector3(std::sin(angle * kDegrees), 0.0f, std::cos(angle * kDegrees)) *
                          speed);
        for (int i = 0; i < frames; ++i) {
            // The position is moved by hand in step with the velocity because the drift distance
            // is measured from positions. At 80 km/h this is about 0.44 m a frame.
            racer.transform().SetPosition(racer.transform().position() +
                                          body->velocity() * static_cast<float>(kStep));
            kit.world.Step(1, kStep);
        }
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& event : events) {
            count += event == name ? 1 : 0;
        }
        return count;
    }

    // Members are built in this order: the world has to exist before the hub is taken from it and
    // before the racer is created, and the constructor body uses all of them.
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub = kit.UseCodeHub();
    std::shared_ptr<VOXA::DriftSettings> settings = std::make_shared<VOXA::DriftSettings>();
    engine::GameObject& racer = engine::GameObject::Create("Racer");
    VOXA::DriftController* drift = nullptr;
    testing_support::TestBody* body = nullptr;
    std::vector<std::string> events;
};

TEST_F(DriftControllerTest, ASlideEarnsFiveHundredPointsASecondAndAStepEveryThirdOfASecond) {
    // 50 frames of 0.02 s are exactly one second, so the points equal the rate per second.
    Ride(80.0f, 25.0f, 50);
    EXPECT_TRUE(drift->IsDrifting);
    EXPECT_TRUE(drift->HasDriftStarted);
    EXPECT_EQ(drift->CurrentAngle, 25.0f);
    EXPECT_NEAR(drift->CurrentPoints, 500.0f, 0.01f);
    EXPECT_NEAR(drift->CurrentTimer, 1.0f, 1e-4f);
    // Measured from the first frame's position: 49 frames of travel.
    EXPECT_NEAR(drift->CurrentDistance, 80.0f / 3.6f * 0.98f, 0.01f);
    // 0.06 of a step a frame: past 1 on frames 17 and 34.
    EXPECT_EQ(Count("multiplier"), 2);
    EXPECT_NEAR(drift->CurrentMultiplier, 1.2f, 1e-5f);
    EXPECT_EQ(Count("start"), 1);
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(Count("message Nice"), 1) << "past 500 raw points";
}

TEST_F(DriftControllerTest, SevenHundredPointsAtOnePointThreeBankNineHundredAndTenAfterTwoSeconds) {
    // One sliding frame opens the drift and sets the best angle of 25. Its points are then
    // overwritten to get round numbers.
    Ride(80.0f, 25.0f, 1);
    drift->CurrentPoints = 700.0f;
    drift->CurrentMultiplier = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // Added step by step to reach 1.3 in the way a running drift does. The banked total is
        // then 700 * 1.3 = 910.
        drift->CurrentMultiplier += settings->multiplierIncrementValue;
    }
    events.clear();
    // Going straight at full speed starts the 2 s of grace, which is 100 frames. 99 of them stop
    // just short of banking.
    Ride(80.0f, 0.0f, 99);
    EXPECT_TRUE(drift->HasDriftStarted) << "grace period still running";
    // The points were lifted to 700 by hand, past the 500 of "Nice", and still no message may
    // appear while the racer is not sliding.
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(drift->CompleteProgress, 0.99f, 0.006f);
    Ride(80.0f, 0.0f, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"complete 910", "end"}));
    EXPECT_EQ(drift->TotalPoints, 910);
    EXPECT_EQ(drift->BestPoints, 910.0f);
    EXPECT_NEAR(drift->BestMultiplier, 1.3f, 1e-5f);
    EXPECT_EQ(drift->BestAngle, 25.0f);
    EXPECT_FALSE(drift->HasDriftStarted);
    EXPECT_EQ(drift->CurrentMultiplier, 1.0f);
    EXPECT_EQ(drift->CurrentPoints, 0.0f);
}

TEST_F(DriftControllerTest, TheMultiplierStopsGrowingAtItsMaximum) {
    float expected = 1.0f;
    int steps = 0;
    // The expected value is summed like the controller's own, rounding included, so the end value
    // can be compared for exact equality.
    while (expected < settings->maxMultiplierValue) {
        expected += settings->multiplierIncrementValue;
        ++steps;
    }
    EXPECT_EQ(steps, 90) << "ninety steps of 0.1 from 1";
    // A step takes 17 frames, so 90 steps need 1530. The 1615 frames here leave room for five
    // more, which must not come.
    Ride(80.0f, 30.0f, 17 * 95);
    EXPECT_EQ(Count("multiplier"), steps);
    EXPECT_EQ(drift->CurrentMultiplier, expected);
}

TEST_F(DriftControllerTest, TheAngleIsTakenToTheNearestWholeDegreeHalvesToEven) {
    struct Case {
        float angle;
        bool reverse;
        float kmh;
        bool drifting;
        // 19.5 and 20.5 both go to 20, the even neighbour, and 21.5 goes to 22. The minimum of 20
        // is checked after rounding, so 19.5 drifts and 19.4, read as 19, does not. In reverse the
        // angle still reads 30 but earns no drift, and below 50 km/h it is not read.
        float reads;
    } const cases[] = {
        {19.5f, false, 80.0f, true, 20.0f},  {20.5f, false, 80.0f, true, 20.0f},
        {19.4f, false, 80.0f, false, 19.0f}, {21.5f, false, 80.0f, true, 22.0f},
        {30.0f, true, 80.0f, false, 30.0f},  {30.0f, false, 49.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + (c.reverse ? " reversing" : "") + " at " +
                     std::to_string(c.kmh));
        drift->ResetValues();
        // Cleared by hand so that the 0 expected in the slow case cannot be hidden by the angle of
        // the case before.
        drift->CurrentAngle = 0.0f;
        Ride(c.kmh, c.angle, 1, c.reverse);
        EXPECT_EQ(drift->IsDrifting, c.drifting);
        EXPECT_EQ(drift->CurrentAngle, c.reads);
        // Closes a drift the case may have opened, so the next case has to start its own.
        drift->EndDrift();
    }
}

TEST_F(DriftControllerTest, AHardHitFailsTheDriftAndBlocksANewOneForASecond) {
    Ride(80.0f, 25.0f, 25);
    // Taken before the impact because failing clears the running values. Half a second gives 250
    // points at a multiplier of 1.1, about 275.
    const int running = drift->TotalCurrentPoints();
    ASSERT_GT(running, 0);
    events.clear();
    drift->OnImpact(*settings, 4.9f);
    EXPECT_TRUE(events.empty()) << "below the fail force";
    // The limit is inclusive: exactly 5.0 fails the drift, while 4.9 does nothing.
    drift->OnImpact(*settings, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"fail " + std::to_string(running), "end"}));
    EXPECT_EQ(drift->TotalPoints, 0);
    events.clear();
    // 45 frames are 0.9 s, still inside the block, although speed and angle would be enough for a
    // drift.
    Ride(80.0f, 25.0f, 45);
    // A hard hit with no drift running has nothing to fail, so it raises no event.
    drift->OnImpact(*settings, 20.0f);
    EXPECT_FALSE(drift->IsDrifting) << "no drift within the second after a failure";
    EXPECT_TRUE(events.empty());
    // The ten extra frames bring the time since the failure to 1.1 s, and a new drift opens.
    Ride(80.0f, 25.0f, 10);
    EXPECT_TRUE(drift->IsDrifting);
    EXPECT_EQ(Count("start"), 1);
}

TEST_F(DriftControllerTest, SlowingDownInTheGracePeriodLosesTheDrift) {
    Ride(80.0f, 25.0f, 25);
    const int running = drift->TotalCurrentPoints();
    events.clear();
    // At 80 km/h going straight would run out the grace period and bank the points. At 9 km/h the
    // drift fails within a single frame.
    Ride(9.0f, 0.0f, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"fail " + std::to_string(running), "end"}));
}

TEST_F(DriftControllerTest, MessagesPassedInOneFrameAreShownInListOrderOncePerDrift) {
    Ride(80.0f, 25.0f, 1);
    drift->CurrentPoints = 400.0f;
    events.clear();
    // One long frame: 1.6 s of points, 400 to 1200.
    drift->Tick(*settings, 1.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"multiplier", "message Nice", "message Great"}));
    events.clear();
    // No multiplier event follows either, so the surplus of the long frame is not carried over.
    drift->Tick(*settings, 0.02f);
    EXPECT_TRUE(events.empty()) << "each message once per drift";
}

TEST_F(DriftControllerTest, ARestartClearsTotalsAndBestsButKeepsTheFailBlock) {
    Ride(80.0f, 25.0f, 25);
    // Banks the points at once, without waiting for the grace period, to give the reset something
    // to clear.
    drift->CompleteDrift();
    ASSERT_GT(drift->TotalPoints, 0);
    Ride(80.0f, 25.0f, 25);
    drift->OnImpact(*settings, 10.0f);
    // The reset comes right after the failure, and the single frame ridden below falls well inside
    // the blocked second.
    drift->ResetValues();
    EXPECT_EQ(drift->TotalPoints, 0);
    EXPECT_EQ(drift->BestPoints, 0.0f);
    EXPECT_EQ(drift->BestAngle, 0.0f);
    EXPECT_EQ(drift->CurrentMultiplier, 1.0f);
    Ride(80.0f, 25.0f, 1);
    EXPECT_FALSE(drift->IsDrifting) << "still within the second after the failure";
}

// In a drift race on the round circuit (radius 150 m, from (0, 0, -150) heading +X, clockwise).
class DriftRaceTest : public ::testing::Test {
protected:
    DriftRaceTest() {
        race.hub.generalSettings->driftSettings = std::make_shared<VOXA::DriftSettings>();
        auto session = race.Session(0, 3, &race.StandingTemplate());
        session->raceType->vehicleHandlingMode = VOXA::VehicleHandlingMode::Drift;
        race.Initialize(session, race.Circuit());
        race.Start();
        // The race does not begin at once after Start, so the constructor steps on until the
        // player is racing. Drifts and distances in the tests then count.
        EXPECT_TRUE(race.StepUntil([&] { return race.CompetitorOf("Player").IsRacing(); }));
    }
    // Sliding at 25 degrees and 80 km/h, `metres` along the circuit from the start line, for
    // `frames` frames. The racer gets there a metre a frame, sliding all the way: the lap
    // tracker follows a racer along the route, not one that jumps.
    void SlideAt(float metres, int frames) {
        // The direction is chosen once from the last place, so the same walk serves going forward
        // and going back.
        const float step = metres >= along_ ? 1.0f : -1.0f;
        while (std::fabs(metres - along_) > 1.0f) {
            along_ += step;
            Place(along_);
            race.Step(1);
        }
        // The walk ends within a metre of the target. The racer is then set exactly on it and held
        // there, while the body still reports 80 km/h.
        along_ = metres;
        for (int i = 0; i < frames; ++i) {
            Place(along_);
            race.Step(1);
        }
    }
    void Place(float metres) {
        VOXA::VOXAEntity& player = *race.Racer("Player");
        // Arc length divided by radius gives the angle: 100 m is about 0.67 rad. At 0 the position
        // is (0, 0, -150) and the heading is +X, the start line.
        const float theta = metres / 150.0f;
        const Vector3 heading{std::cos(theta), 0.0f, std::sin(theta)};
        player.transform().SetPositionAndRotation(
            {150.0f * std::sin(theta), 0.0f, -150.0f * std::cos(theta)},
            engine::Quat::LookRotation(heading));
        // The racer faces along the circuit and just the velocity is turned, which keeps the slide
        // at 25 degrees all the way round.
        const Vector3 slide = engine::Quat::AngleAxis(25.0f, engine::Vec3::Up) * heading;
        player.GetComponent<testing_support::TestBody>()->SetVelocity(slide * (80.0f / 3.6f));
    }
    // The last place is kept between calls, so a test can send the racer back and then forward
    // again without a jump.
    float along_ = 0.0f;
    game_test::RaceWorld race;
};

TEST_F(DriftRaceTest, ARacerMoreThanTenMetresBehindItsFurthestDistanceCannotDrift) {
    VOXA::DriftController& drift = *race.Racer("Player")->DriftController();
    EXPECT_TRUE(drift.enabled()) << "a drift race switches it on at the start";
    SlideAt(100.0f, 5);
    EXPECT_TRUE(drift.IsDrifting);
    EXPECT_GT(drift.FurthestDistance, 90.0f);
    // Ending the drift by hand means the checks below see whether a drift is allowed at the new
    // place, not one left over from before.
    drift.EndDrift();
    SlideAt(85.0f, 5);
    EXPECT_FALSE(drift.IsDrifting) << "15 m back";
    // From a furthest distance of about 100 m, 95 is 5 m behind and inside the limit. The racer
    // need not pass its old furthest point to drift again.
    SlideAt(95.0f, 5);
    EXPECT_TRUE(drift.IsDrifting) << "caught up to within 10 m";
}

}  // namespace
