// The player riding a physical bike through the input actions, headless on the virtual clock:
// a scripted rider on a level template reads the route ahead (pure-pursuit steering, the
// racing line's speeds) and feeds a scripted gamepad, whose triggers and stick reach the bike
// through the input manager, the player vehicle input and the bike bridge. It keeps the bike
// on the road through the checkpoints of a whole lap to the finish.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/support/LineDriver.h"
#include "game/Library/Torvel/Scripts/support/RideParts.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelSupport.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"
#include "support/KitWorld.h"

namespace {

using VOXA::HeadlessRace;

// Turns the line rider's demands of the last physics step into gamepad events for the next
// frame, as a player's thumbs would.
class PadThumbs final : public engine::Behaviour {
public:
    // May be empty, in which case Update sends nothing and the pad stays as it was.
    engine::Ref<torvel_test::LineDriver> rider;
    int padId = 0;
    // Full throttle and no brake, still steering along the line: into whatever stands on it.
    bool flatOut = false;

    // Sends all three axes on each update, zeros included. An axis that was only sent while
    // pressed would keep its last value, and a brake once applied would never be let go.
    void Update() override {
        const torvel_test::LineDriver* line = rider.get();
        if (line == nullptr) {
            return;
        }
        auto& input = engine::InputSystem::current();
        using engine::GamepadAxis;
        input.QueueEvent(engine::GamepadAxisEvent{padId, GamepadAxis::RightTrigger,
                                                  flatOut ? 1.0f : line->throttle});
        input.QueueEvent(engine::GamepadAxisEvent{padId, GamepadAxis::LeftTrigger,
                                                  flatOut ? 0.0f : line->brake});
        input.QueueEvent(engine::GamepadAxisEvent{padId, GamepadAxis::LeftStickX, line->steer});
    }
};

// Sets up a one-lap race with one opponent, in which the player's bike is driven by input. Each
// test calls Begin itself, so it can add devices and drivers around that call.
class PlayerRideTest : public ::testing::Test {
protected:
    PlayerRideTest() {
        options.level = 1;
        options.levelsFolder = BIKERACE_LEVELS_DIR;
        options.laps = 1;
        options.opponents = 1;
        options.playerRides = true;
        // The vehicle package's recorded hooks, and the game's level builder for the level.
        VOXA::GameServices::Set services = VOXA::GameServices::Installed();
        // Starts from the set already installed and swaps only the level builder, so the recorded
        // hooks stay in place for everything else. The hooks member is built before this body
        // runs, which the copy depends on.
        services.levelBuilder = GameServiceSet::Services().levelBuilder;
        VOXA::GameServices::Install(services);
    }
    // Ends the race while the kit and the hooks are still alive. This also covers a test that
    // stopped early at a failed ASSERT.
    ~PlayerRideTest() override { race.End(); }

    void Step(int frames = 1) { kit.world.Step(frames, HeadlessRace::kFrameSeconds); }
    // Valid only after a successful Begin, as it dereferences the player without a check.
    engine::GameObject& PlayerObject() { return race.Player()->gameObject(); }

    testing_support::KitWorld kit;
    torvel_test::HooksScope hooks;
    VOXA::HeadlessRaceOptions options;
    HeadlessRace race;
};

TEST_F(PlayerRideTest, ThePlayersRacerIsAPhysicalBikeBoundToThePlayersControls) {
    ASSERT_TRUE(race.Begin(options)) << race.error();
    engine::GameObject& player = PlayerObject();
    auto* bridge = player.GetComponent<VOXA::TorvelSupport>();
    ASSERT_NE(bridge, nullptr);
    ASSERT_NE(VOXA::PlayerVehicleInput::Instance(), nullptr);
    EXPECT_EQ(VOXA::PlayerVehicleInput::Instance()->Vehicle(), bridge);
    ASSERT_NE(VOXA::InputManager::Instance(), nullptr);
    EXPECT_NE(VOXA::PauseManager::Instance(), nullptr);
    // The other racers are physical bikes too, ridden by their AI riders; the player's is not.
    for (VOXA::Competitor* racer : race.Racers()) {
        const auto* ai = racer->gameObject().GetComponent<VOXA::AIController>();
        ASSERT_NE(ai, nullptr);
        EXPECT_NE(racer->gameObject().GetComponent<VOXA::TorvelSupport>(), nullptr);
        // The player's racer carries an AI controller as well. What sets it apart is that its
        // controller is inactive.
        EXPECT_EQ(ai->IsActive(), !racer->IsPlayer());
    }
    // Held on its slot (the reset lifts it a little), then dropped onto the road, where it
    // stands without control until the start.
    auto* body = player.GetComponent<engine::Rigidbody>();
    // The order of the steps matters: five frames in, the bike is still held as kinematic, and
    // after 120 more it has been released and has settled.
    Step(5);
    EXPECT_TRUE(body->isKinematic());
    Step(120);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(bridge->HasControl());
    EXPECT_NEAR(bridge->CurrentSpeed(), 0.0f, 3.0f);
    // The settled height serves as the reference. Fifty frames later it may differ by 0.2 m at
    // most, which a bike sinking through the road would exceed.
    const float height = player.transform().position().y;
    EXPECT_LT(height, 0.5f);
    Step(50);
    EXPECT_NEAR(player.transform().position().y, height, 0.2f) << "standing, not falling";
    // Stops at the first Racing frame. If the start never comes, the loop ends after 1000 frames
    // and the control check below fails.
    for (int i = 0; i < 1000 && race.Manager()->CurrentState() != VOXA::RaceState::Racing; ++i) {
        Step();
    }
    EXPECT_TRUE(bridge->HasControl());
}

TEST_F(PlayerRideTest, AScriptedGamepadRidesAWholeLapOnTheRoadThroughTheCheckpoints) {
    std::string problem;
    // The level is read a second time, apart from the race's own copy, because the rider needs the
    // template's first AI route to follow.
    const std::optional<LevelTemplate> level = LoadLevelTemplateFile(
        std::filesystem::path(BIKERACE_LEVELS_DIR) / LevelTemplateFileName(options.level), problem);
    ASSERT_TRUE(level) << problem;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    engine::Gamepad& pad = engine::InputSystem::current().AddGamepad("Xbox One Controller");

    engine::GameObject& player = PlayerObject();
    auto* bike = player.GetComponent<Mek::BikeController>();
    ASSERT_NE(bike, nullptr);
    // The line is planned for nine tenths of the bike's speed limit, so a limit of 50 would give
    // 45. That leaves the rider some margin.
    const torvel_test::RacingLine line =
        torvel_test::LineOfRoute(level->aiRoutes.front(), bike->Engine.SpeedLimit * 0.9f);
    auto& rider = player.AddComponent<torvel_test::LineDriver>();
    // The rider keeps a pointer to this local line, so the line has to outlive every frame stepped
    // with the rider.
    rider.line = &line;
    rider.bike.Reset(bike);
    // The rider has to start at the line point nearest to the grid slot, not at the beginning of
    // the line. The very large span, 1 << 20 = 1048576, keeps the search from being cut short.
    rider.index = line.Nearest(player.transform().position(), 0, 1 << 20);
    auto& thumbs = engine::GameObject::Create("Thumbs").AddComponent<PadThumbs>();
    thumbs.rider.Reset(&rider);
    thumbs.padId = pad.deviceId();

    VOXA::Competitor& competitor = *race.Player();
    int frames = 0;
    // -1 means not sampled yet. It is set once, on the first frame past half of the line, and the
    // later check for more than 0 also fails if the rider never got that far.
    int checkpointsAtHalf = -1;
    for (; frames < 30000 && !competitor.IsFinished(); ++frames) {
        Step();
        // Checked after every frame, so a fall ends the test where it happens and the message
        // tells how far the rider got.
        ASSERT_TRUE(rider.Upright()) << "crashed after " << rider.progress << " m";
        if (checkpointsAtHalf < 0 && rider.progress > 0.5f * line.length) {
            checkpointsAtHalf = competitor.TotalCheckpointsPassed;
        }
    }
    // Stores the lap's frame count in the test report, whether or not the checks below pass.
    RecordProperty("lap_frames", frames);
    EXPECT_TRUE(competitor.IsFinished())
        << "after " << frames << " frames, " << competitor.TotalCheckpointsPassed << " checkpoints";
    EXPECT_GT(checkpointsAtHalf, 0) << "checkpoints pass on the way";
    EXPECT_EQ(competitor.LapTimes.size(), 1u);
    EXPECT_LT(rider.maxOffset, 6.0f) << "stayed on the road";
    // The active controller must follow from the pad's events, as no keyboard is added in this
    // test.
    EXPECT_EQ(VOXA::InputManager::Instance()->ActiveController,
              VOXA::InputManager::InputController::Xbox);
}

TEST_F(PlayerRideTest, ThePauseInputFreezesTheRideAndResumesIt) {
    ASSERT_TRUE(race.Begin(options)) << race.error();
    engine::Keyboard& keys = engine::InputSystem::current().AddKeyboard();
    (void)keys;
    // Press and release each get a frame of their own, so the game sees the key go down and then
    // up. The second Escape then counts as a new press.
    auto tap = [&](engine::Key key) {
        engine::InputSystem::current().QueueEvent(engine::KeyEvent{key, true});
        Step();
        engine::InputSystem::current().QueueEvent(engine::KeyEvent{key, false});
        Step();
    };
    Step(400);  // racing
    ASSERT_EQ(race.Manager()->CurrentState(), VOXA::RaceState::Racing);
    // W is held down and not released for the rest of the test. The bike therefore has throttle
    // during the pause, and standing still can only come from the pause.
    engine::InputSystem::current().QueueEvent(engine::KeyEvent{engine::Key::W, true});
    Step(100);
    tap(engine::Key::Escape);
    ASSERT_TRUE(VOXA::PauseManager::IsPaused());
    // Both values are taken after the pause has taken hold. A hundred frames later the position
    // must be exactly the same, with no tolerance.
    const float raceTime = race.Manager()->GetRaceTime();
    const engine::Vector3 where = PlayerObject().transform().position();
    Step(100);
    EXPECT_EQ(PlayerObject().transform().position(), where);
    EXPECT_FLOAT_EQ(race.Manager()->GetRaceTime(), raceTime);
    tap(engine::Key::Escape);
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    Step(50);
    EXPECT_GT(race.Manager()->GetRaceTime(), raceTime);
    EXPECT_NE(PlayerObject().transform().position(), where);
}

TEST_F(PlayerRideTest, ABikeRiddenIntoTheBarrierRespawnsGhostedAtItsLastCheckpointAndFinishes) {
    std::string problem;
    const std::optional<LevelTemplate> level = LoadLevelTemplateFile(
        std::filesystem::path(BIKERACE_LEVELS_DIR) / LevelTemplateFileName(options.level), problem);
    ASSERT_TRUE(level) << problem;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    engine::Gamepad& pad = engine::InputSystem::current().AddGamepad("Xbox One Controller");
    engine::GameObject& player = PlayerObject();
    auto* bike = player.GetComponent<Mek::BikeController>();
    ASSERT_NE(bike, nullptr);
    const torvel_test::RacingLine line =
        torvel_test::LineOfRoute(level->aiRoutes.front(), bike->Engine.SpeedLimit * 0.9f);
    auto& rider = player.AddComponent<torvel_test::LineDriver>();
    rider.line = &line;
    rider.bike.Reset(bike);
    rider.index = line.Nearest(player.transform().position(), 0, 1 << 20);
    auto& thumbs = engine::GameObject::Create("Thumbs").AddComponent<PadThumbs>();
    thumbs.rider.Reset(&rider);
    thumbs.padId = pad.deviceId();
    VOXA::Competitor& competitor = *race.Player();
    VOXA::Repositioner* respawner = competitor.Entity()->Repositioner();
    ASSERT_NE(respawner, nullptr);

    int frames = 0;
    // Ends at the second checkpoint or at the frame cap. The ASSERT after it tells the two apart.
    for (; frames < 20000 && competitor.TotalCheckpointsPassed < 2; ++frames) {
        Step();
    }
    ASSERT_EQ(competitor.TotalCheckpointsPassed, 2);
    // A barrier across the road 80 m ahead, ridden into flat out.
    const int at = line.Ahead(rider.index, 80.0f);
    const engine::Vector3 across = line.At(at);
    // The road's direction is taken from the barrier's point to one 5 m further on. Its height is
    // dropped for the rotation, so the barrier stands upright on a slope too.
    const engine::Vector3 along = line.At(line.Ahead(at, 5.0f)) - across;
    engine::GameObject& barrier = engine::GameObject::Create("Barrier");
    barrier.transform().SetPositionAndRotation(
        across, engine::Quat::LookRotation(engine::Vector3{along.x, 0.0f, along.z}));
    // With z facing along the road, the 40 m width lies across it and the bike meets a wall 6 m
    // high and 1 m thick.
    barrier.AddComponent<engine::BoxCollider>().SetSize({40.0f, 6.0f, 1.0f});
    thumbs.flatOut = true;
    for (int i = 0; i < 1000 && !bike->InCrash(); ++i, ++frames) {
        Step();
    }
    // Read before the respawn, as the place the bike is expected to return to.
    const VOXA::CheckpointNode* last = competitor.PreviousCheckpoint();
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(bike->InCrash()) << "the barrier stops the bike";
    // Removed at once, because the rider follows the same line again later and would hit the
    // barrier a second time.
    engine::DestroyImmediate(barrier);
    const int crashed = frames;
    for (; frames < crashed + 200 && respawner->Respawns() == 0; ++frames) {
        Step();
    }
    ASSERT_EQ(respawner->Respawns(), 1) << "respawned two seconds after the crash";
    // Frames since the crash times the frame length give the delay in seconds, which must lie
    // between 1.9 and 2.1.
    EXPECT_NEAR(static_cast<float>(frames - crashed) * HeadlessRace::kFrameSeconds, 2.0f, 0.1f);
    const engine::Vector3 back = player.transform().position();
    const engine::Vector3 checkpoint = last->transform().position();
    EXPECT_LT(std::hypot(back.x - checkpoint.x, back.z - checkpoint.z), 4.5f);
    EXPECT_TRUE(respawner->IsGhosted());
    EXPECT_FALSE(bike->InCrash()) << "reset by the respawn";

    // The rider takes the line again from where the bike stands.
    thumbs.flatOut = false;
    // The respawn put the bike back behind the point the rider had reached. With the old index it
    // would steer for a part of the line that is now far ahead.
    rider.index = line.Nearest(player.transform().position(), 0, 1 << 20);
    for (int i = 0; i < 1000 && respawner->IsGhosted(); ++i) {
        Step();
    }
    EXPECT_FALSE(respawner->IsGhosted()) << "solid again";
    for (int i = 0; i < 30000 && !competitor.IsFinished(); ++i) {
        Step();
    }
    EXPECT_TRUE(competitor.IsFinished())
        << competitor.TotalCheckpointsPassed << " checkpoints passed";
    // The count is unchanged at the finish, so the rider completed the lap without another
    // respawn.
    EXPECT_EQ(respawner->Respawns(), 1);
}

}  // namespace
