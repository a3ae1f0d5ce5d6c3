// The showcase: a race of the race core on a dressed level, a generated bike on every racer
// the race manager spawned, the race cameras and the HUD's widgets on the followed racer (its
// card, place, lap, speed and gear), and a new start once everyone is across the line. Headless, on
// the virtual clock at 60 frames a second.
#include "game/Art/ShowcaseRace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/Art/BikeRig.h"
#include "game/Art/RacerBike.h"
#include "game/Art/ShowcaseHud.h"
#include "game/Art/ShowcaseReplay.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelSupport.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/GhostMaterialController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"
#include "support/KitWorld.h"

namespace {

using engine::Vector3;
using VOXA::Competitor;

// The text of the HUD's label at this path under the race screen's HUD ("Info/Position").
std::string Shown(const std::string& path) {
    // Other controllers of this type may be present, so the name picks out the race screen's HUD.
    for (const auto* hud : engine::FindObjectsOfType<VOXA::EntityUIControllerBasic>()) {
        if (hud->gameObject().name() != "Hud") {
            continue;
        }
        const engine::Transform* found = hud->transform().Find(path);
        // A missing object and an object without a Text both end as null. That records a failure
        // naming the path and returns an empty string, so the calling test goes on to its other
        // checks.
        const auto* text = found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text() : std::string();
    }
    ADD_FAILURE() << "no HUD";
    return {};
}

// The race is built by each test, not here, because the options differ. The folder and services
// must be in place before that build, which looks up its level through them.
class Showcase : public ::testing::Test {
protected:
    Showcase() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    // The resources and the user profile are reached through static calls, not through the world,
    // so what one test leaves in them would carry over into the next.
    ~Showcase() override {
        engine::Resources::Clear();
        UserInfo::ResetForTests();  // the showcase gives the profile a new profile's choices
    }

    testing_support::TestWorld& world() { return kit_.world; }
    static const game::ShowcaseHud& Hud() {
        const auto* hud = engine::FindObjectOfType<game::ShowcaseHud>();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    static std::string HudText(const std::string& path) { return Shown(path); }
    // Distance on the ground plane only: (3, 5, 4) is 5 away from the origin, whatever the height.
    // A bike settling on its wheels therefore does not disturb the checks along the road.
    static float Flat(const Vector3& a, const Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    testing_support::KitWorld kit_;
};

TEST_F(Showcase, EveryRacerOnTheLevelsGridWearsABikeAndTheCameraFollowsThePlayer) {
    game::ShowcaseOptions options;
    options.level = 1;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    EXPECT_EQ(show.level(), 1);
    EXPECT_EQ(show.race().TrackName(), "Level_1");
    ASSERT_EQ(show.racerCount(), 8);
    // Past the grid's hold and the drop of the bikes' reset onto their wheels.
    world().Step(100);

    const auto data = engine::Resources::Load<LevelTemplate>(LevelLibrary::ResourcePath(1));
    const auto& slots = data->grids.front().slots;
    for (int i = 0; i < show.racerCount(); ++i) {
        const Competitor* racer = show.racer(i);
        SCOPED_TRACE(racer->gameObject().name());
        const game::RacerBike* bike = game::RacerBike::Of(racer->gameObject());
        ASSERT_NE(bike, nullptr);
        ASSERT_NE(bike->GetComponent<game::BikeRig>(), nullptr);
        EXPECT_TRUE(bike->GetComponent<game::BikeRig>()->complete());
        // StartingPosition counts from zero and indexes the grid's slots, so a racer is compared
        // with its own slot and not with the one at its place in the loop. An index past the grid
        // throws and fails the test.
        const Vector3 slot = slots.at(static_cast<std::size_t>(racer->StartingPosition)).position;
        EXPECT_LT(Flat(bike->transform().position(), slot), 0.6f) << "on its grid slot";
        EXPECT_NEAR(bike->transform().position().y, slot.y, 0.5f) << "on the road";
    }
    const Competitor* followed = show.followedRacer();
    ASSERT_NE(followed, nullptr);
    EXPECT_TRUE(followed->IsPlayer());
    EXPECT_EQ(followed, show.race().Player());
    ASSERT_NE(show.camera(), nullptr);
    EXPECT_EQ(engine::Camera::main(), show.camera());
    ASSERT_NE(show.cameras(), nullptr);
    // The camera manager targets the racer itself, while the active view below follows a point
    // parented to the drawn bike; the two are checked separately.
    EXPECT_EQ(show.cameras()->Target(), &followed->transform());
    // The view shown follows a marker point on the followed racer's bike.
    const auto* brain = show.camera()->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->activeVirtualCamera(), nullptr);
    const engine::Transform* follow = brain->activeVirtualCamera()->follow.get();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->parent(), &game::RacerBike::Of(followed->gameObject())->transform());
}

TEST_F(Showcase, FollowingAnotherRacerWrapsRoundTheField) {
    game::ShowcaseRace& show = game::ShowcaseRace::Build({});
    const VOXA::CameraManager* cameras = show.cameras();
    ASSERT_NE(cameras, nullptr);
    struct Case {
        int asked;
        int followed;
    };
    // With eight racers, 8 and 9 wrap past the end to 0 and 1, and -1 wraps back to the last
    // racer, 7. The camera's target has to change within the call, as no step is taken in between.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{8, 0}, Case{9, 1}, Case{-1, 7}}) {
        show.Follow(c.asked);
        EXPECT_EQ(show.followed(), c.followed) << "asked " << c.asked;
        EXPECT_EQ(cameras->Target(), &show.racer(c.followed)->transform());
    }
    // The HUD is read only after a few frames, which give its widgets time to update for the racer
    // followed last.
    world().Step(3);
    EXPECT_FALSE(HudText("Info/Name").empty());
}

TEST_F(Showcase, TheHudCountsDownThenReadsTheFollowedRacersPlaceLapAndSpeed) {
    auto& render = world().engine().GetOrAddSystem<engine::RenderSystem>();
    game::ShowcaseRace& show = game::ShowcaseRace::Build({});
    const VOXA::RaceManager* manager = show.race().Manager();
    ASSERT_NE(manager, nullptr);
    // Remembered before the first step, so the distance ridden can be measured from each racer's
    // own place much later in the test.
    std::vector<Vector3> grid;
    for (int i = 0; i < show.racerCount(); ++i) {
        grid.push_back(show.racer(i)->gameObject().transform().position());
    }

    // The lights, one number a second, then GO!
    std::vector<std::string> shown;
    ASSERT_TRUE(world().StepUntil(
        [&] {
            const std::string& now = Hud().countdown();
            // The condition is run again and again as the world steps, so it doubles as a
            // recorder. A label is added only when it differs from the last one, so a "3" that
            // stands for 60 frames is stored once, and the empty text before and after is skipped.
            if (!now.empty() && (shown.empty() || shown.back() != now)) {
                shown.push_back(now);
            }
            // Two seconds into the race lie past the countdown, so the wait ends after GO! has
            // gone and the label can be checked for being empty again.
            return manager->GetRaceTime() > 2.0f;
        },
        60 * 20));
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    EXPECT_EQ(Hud().countdown(), "");
    EXPECT_GT(render.lastFrameStats().visibleRenderers, 30)
        << "the field ahead, the road and the scenery";

    // Added to the two seconds already raced, this gives the field time to spread out and reach
    // riding speed.
    world().Step(60 * 5);
    const Competitor* followed = show.followedRacer();
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(HudText("Info/Name"), "Player");
    // The expected place is read from the racer, because the running order at this moment is not
    // fixed by the test; only the field of eight is.
    EXPECT_EQ(HudText("Info/Position"), std::to_string(followed->Position) + "/8");
    EXPECT_EQ(HudText("Info/Lap"), "1/3");
    // The widget must show a bare number: stoi throws if the text does not begin with one. The
    // wide bounds allow for braking but rule out a standing bike or a wrong unit.
    const int kmh = std::stoi(HudText("Speed/Value"));
    EXPECT_GT(kmh, 60);
    EXPECT_LT(kmh, 250);
    for (int i = 0; i < show.racerCount(); ++i) {
        const engine::GameObject& racer = show.racer(i)->gameObject();
        SCOPED_TRACE(racer.name());
        // Physical bikes, five seconds after the start, braking for the first bend.
        EXPECT_GT(Flat(racer.transform().position(), grid[static_cast<std::size_t>(i)]), 80.0f)
            << "away from the grid";
        const game::RacerBike* bike = game::RacerBike::Of(racer);
        // The drawn bike and the physical racer are separate objects, so each must be seen to
        // move: the racer away from its slot, and the bike along with it.
        EXPECT_LT(Flat(bike->transform().position(), racer.transform().position()), 1.5f)
            << "the bike keeps to its racer";
        EXPECT_GT(bike->speed(), 15.0f);
    }
}

TEST_F(Showcase, WhenEveryRacerIsAcrossTheLineTheFinishStandsThenTheRaceStartsAgain) {
    // Level 0 is the round test circuit. One lap and three opponents keep the race short, and with
    // the player the field is four.
    game::ShowcaseOptions options;
    options.level = 0;
    options.laps = 1;
    options.opponents = 3;
    options.restartDelay = 3.0f;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    ASSERT_EQ(show.racerCount(), 4);
    // The limit is two minutes of virtual time; a race that never ends fails here instead of
    // hanging.
    ASSERT_TRUE(world().StepUntil([&] { return show.race().AllFinished(); }, 60 * 120));
    world().Step(2);
    // After the finish the card has to show the final place, which is a different field from the
    // running position read during the race.
    EXPECT_EQ(HudText("Info/Position"), std::to_string(show.followedRacer()->FinalPosition) + "/4");

    // Two seconds and two frames stay under the restart delay of 3, so no restart may have come
    // yet. The next wait allows two more seconds, which takes it past the delay.
    world().Step(60 * 2);
    EXPECT_EQ(show.restarts(), 0) << "the results stand a while";
    ASSERT_TRUE(world().StepUntil([&] { return show.restarts() == 1; }, 60 * 2));
    world().Step(2);
    EXPECT_FALSE(show.race().AllFinished());
    for (int i = 0; i < show.racerCount(); ++i) {
        const Competitor* racer = show.racer(i);
        EXPECT_FALSE(racer->IsFinished()) << racer->gameObject().name();
        // Laps count from 1, so a racer back on the grid is on lap 1, not 0.
        EXPECT_EQ(racer->CurrentLap, 1);
    }
    EXPECT_EQ(HudText("Info/Lap"), "1/1");
    // And the new race runs to its finish too.
    EXPECT_TRUE(world().StepUntil([&] { return show.race().AllFinished(); }, 60 * 120));
}

TEST_F(Showcase, AMissingLevelFallsBackToTheRoundTestCircuit) {
    game::ShowcaseOptions options;
    // Any number without a level would do. The fallback reports itself as level 0, names its own
    // track, logs the path it looked for and still fills the default field of eight.
    options.level = 99;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    EXPECT_EQ(show.level(), 0);
    EXPECT_EQ(show.race().TrackName(), "TestCircuit");
    EXPECT_TRUE(world().Logged("Showcase: no level Level/Level_99; racing the round test circuit"));
    EXPECT_EQ(show.racerCount(), 8);
}

TEST_F(Showcase, EveryBikeWearsItsEntrantsColourAndTurnsSeeThroughWhenGhosted) {
    game::ShowcaseRace& show = game::ShowcaseRace::Build({});
    ASSERT_EQ(show.racerCount(), 8);
    const VOXA::RaceSession* session = VOXA::RaceManager::Instance()->Session();
    ASSERT_NE(session, nullptr);
    for (int i = 0; i < show.racerCount(); ++i) {
        engine::GameObject& racer = show.racer(i)->gameObject();
        SCOPED_TRACE(racer.name());
        // Entrants are found by starting position, not by the loop's index, so the check holds
        // even if the racers are listed in another order than the session's.
        const VOXA::RaceEntrant& entrant =
            session->entrants.at(static_cast<std::size_t>(show.racer(i)->StartingPosition));
        EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetColor(racer, 0), entrant.color);
    }
    engine::GameObject& player = show.race().Player()->gameObject();
    VOXA::GhostMaterialController::Toggle(player, true);
    // Walks the mesh renderers below the player, rider and bike alike, so a part left out of the
    // switch is named in the failure. The same walk after switching off shows that the normal
    // shader comes back.
    for (const auto* part : player.GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_EQ(part->sharedMaterial()->shader().name(), "Ghost") << part->gameObject().name();
    }
    VOXA::GhostMaterialController::Toggle(player, false);
    for (const auto* part : player.GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_EQ(part->sharedMaterial()->shader().name(), "Lit") << part->gameObject().name();
    }
}

TEST_F(Showcase, OnceTheSheetsAreLoadedThePlayerWearsTheProfilesSkinAndTheBotsTheirGear) {
    game::ShowcaseRace& show = game::ShowcaseRace::Build({});
    // Taken before the sheets finish loading and compared afterwards, so loading that replaced the
    // race's selection would be noticed.
    const auto session = VOXA::VOXACore::runtimeData.SelectedSession;
    // The sheets arrive some frames after the build, so the test waits up to 120 frames, and the
    // extra step that follows lets the loaded skins reach the bikes.
    ASSERT_TRUE(world().StepUntil(
        [] { return DataManager::Instance() && DataManager::Instance()->isLoaded(); }, 120));
    world().Step();
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedSession, session) << "the race's own selection";
    // Reads the material's name from a part of the drawn bike, given its path. The helmet hangs
    // below the torso, hence "Rider/Torso/Helmet".
    const auto materialOf = [](const VOXA::Competitor& racer, const char* part) {
        const engine::Transform* found =
            game::RacerBike::Of(racer.gameObject())->transform().Find(part);
        return found->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->name();
    };
    // A new profile's bike (not owned: its preview skin), helmet and suit.
    const VOXA::Competitor& player = *show.race().Player();
    EXPECT_EQ(materialOf(player, "Body"), "Bike_1_body_Skin_1");
    EXPECT_EQ(materialOf(player, "Fork"), "Bike_1_body_Skin_1");
    EXPECT_EQ(materialOf(player, "Rider/Torso/Helmet"), "Helmet_1_Skin");
    EXPECT_EQ(materialOf(player, "Rider/Torso"), "Suit_1_Skin");
    EXPECT_EQ(materialOf(player, "Rider/LegL"), "Suit_1_Skin");
    for (int i = 0; i < show.racerCount(); ++i) {
        const VOXA::Competitor& racer = *show.racer(i);
        if (&racer == &player) {
            continue;
        }
        SCOPED_TRACE(racer.gameObject().name());
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        // The bots' gear varies, so "Helmet_1_Skin" and "Helmet_4_Skin" would both do.
        EXPECT_EQ(materialOf(racer, "Rider/Torso/Helmet").rfind("Helmet_", 0), 0u);
        EXPECT_EQ(materialOf(racer, "Rider/Torso").rfind("Suit_", 0), 0u);
        // Bots get a helmet and suit but no bike skin, so a name holding "Bike_" anywhere would
        // mean a skin had been put on the body.
        EXPECT_EQ(materialOf(racer, "Body").find("Bike_"), std::string::npos) << "template paint";
    }
}

// Each run in a fresh engine, as two runs of the program would be.
TEST(ShowcaseRuns, TheSameSeedGivesTheSamePlacesAndTheSamePicture) {
    // Holds plain copies, so a run's results can be compared after its world is gone.
    struct Run {
        std::vector<int> positions;
        std::vector<Vector3> bikes;
        std::string detail;
    };
    // This test has no fixture, so each call repeats the set-up in the same order: world, levels,
    // services, race. Resources are cleared last, while the kit still exists, so the second run
    // does not reuse the first one's.
    const auto run = [](std::uint32_t seed) {
        testing_support::KitWorld kit;
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        game::ShowcaseOptions options;
        options.level = 2;
        options.seed = seed;
        game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
        kit.world.Step(60 * 15);
        Run made;
        for (int i = 0; i < show.racerCount(); ++i) {
            const Competitor* racer = show.racer(i);
            made.positions.push_back(racer->Position);
            made.bikes.push_back(game::RacerBike::Of(racer->gameObject())->transform().position());
        }
        // Joins place, lap and speed into one string such as "3/8 1/3 142", so the picture's text
        // is compared along with the positions.
        made.detail = Shown("Info/Position") + " " + Shown("Info/Lap") + " " + Shown("Speed/Value");
        engine::Resources::Clear();
        return made;
    };
    const Run first = run(42);
    const Run second = run(42);
    EXPECT_EQ(first.positions, second.positions);
    // Compared without tolerance: a single step that drew on the real clock or on unseeded random
    // numbers could shift a bike and show up here.
    EXPECT_EQ(first.bikes, second.bikes);
    EXPECT_EQ(first.detail, second.detail);
    // Shows that the seed matters at all; if it were ignored, the equal runs above would prove
    // little. Bike positions are used because two seeds could well give the same places.
    EXPECT_NE(run(43).bikes, first.bikes);
}

}  // namespace

namespace {

TEST_F(Showcase, WhenThePlayerRidesTheKeysDriveThePhysicalBikeAndEscapePauses) {
    auto& input = engine::InputSystem::current();
    input.AddKeyboard();
    game::ShowcaseOptions options;
    options.level = 1;
    options.playerRides = true;
    options.manualGearbox = true;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    const Competitor* player = show.race().Player();
    ASSERT_NE(player, nullptr);
    const auto* bridge = player->gameObject().GetComponent<VOXA::TorvelSupport>();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(show.followedRacer(), player);
    // The option has to reach the physical bike's controller, since the gear checks below depend
    // on shifting by key.
    EXPECT_EQ(bridge->TransmissionType(), VOXA::TransmissionType::Manual);
    world().Step(10);
    EXPECT_EQ(HudText("Speed/Gear"), "N");
    // The controls are live from the countdown on.
    const VOXA::RaceManager* manager = show.race().Manager();
    ASSERT_TRUE(world().StepUntil(
        [&] { return manager->CurrentState() == VOXA::RaceState::Countdown; }, 60 * 20));

    // Press and release are stepped separately, so the game sees the key held for a frame and then
    // let go. Without the release, a second tap of the same key, as with Escape below, would not
    // be a fresh press.
    auto tap = [&](engine::Key key) {
        input.QueueEvent(engine::KeyEvent{key, true});
        world().Step();
        input.QueueEvent(engine::KeyEvent{key, false});
        world().Step();
    };
    tap(engine::Key::E);
    // One press shifts up from neutral to first gear while the countdown is still running.
    EXPECT_EQ(HudText("Speed/Gear"), "1");
    tap(engine::Key::Escape);
    EXPECT_TRUE(VOXA::PauseManager::IsPaused());
    // The pause notice uses the countdown's label, so it is read through the same accessor.
    EXPECT_EQ(Hud().countdown(), "PAUSED");
    EXPECT_FALSE(engine::Application::quitRequested()) << "Escape pauses instead of quitting";
    // The world still steps and takes input while paused, which is what lets a second press end
    // the pause.
    tap(engine::Key::Escape);
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
}

TEST_F(Showcase, AfterThePlayersFinishAKeyPlaysTheRaceBackAndTheFinishWaitsForIt) {
    auto& input = engine::InputSystem::current();
    input.AddKeyboard();
    game::ShowcaseOptions options;
    options.level = 0;
    options.laps = 1;
    options.opponents = 3;
    options.restartDelay = 3.0f;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    auto tap = [&](engine::Key key) {
        input.QueueEvent(engine::KeyEvent{key, true});
        world().Step();
        input.QueueEvent(engine::KeyEvent{key, false});
        world().Step();
    };
    const Competitor* player = show.race().Player();
    ASSERT_NE(player, nullptr);
    world().Step(60);
    // One second into the race there is neither a hint nor a replay, so the key must do nothing.
    EXPECT_EQ(Hud().replayHint(), "");
    tap(engine::Key::V);
    EXPECT_FALSE(show.replay()->Watching()) << "no replay before the player's finish";

    // Waits for the player alone, not for the whole field, because the replay is offered from the
    // player's own finish on.
    ASSERT_TRUE(world().StepUntil([&] { return player->IsFinished(); }, 60 * 120));
    world().Step();
    EXPECT_NE(Hud().replayHint().find("watch the replay"), std::string::npos);
    tap(engine::Key::V);
    // The checks below read the replay's state and mean nothing unless it is running, so the test
    // stops here if it is not.
    ASSERT_TRUE(show.replay()->Watching());
    EXPECT_NE(Hud().replayHint().find("REPLAY"), std::string::npos) << Hud().replayHint();
    // The replay's camera moves with its steps; the player's ride adds no distance.
    const engine::CameraBrain* brain = show.cameras()->Camera();
    ASSERT_NE(brain, nullptr);
    const auto* odometer = player->gameObject().GetComponent<VOXA::Odometer>();
    ASSERT_NE(odometer, nullptr);
    EXPECT_FALSE(odometer->enabled());

    // The racers ride their recorded frames.
    VOXA::ReplayRecorder& recorder = VOXA::RecorderManager::Instance()->ReplayRecorder();
    world().Step(30);
    for (const auto& recorded : recorder.RecordableObjects()) {
        // CurrentFrame has already moved on by the playback speed, so the frame on show lies one
        // advance behind: at 30 with speed 1 it is frame 29. The lower limit of 0 covers the very
        // start of the replay.
        const int played = std::max(0, recorder.CurrentFrame - recorder.PlaybackSpeed);
        // An exact match, because a replayed racer is placed at its recorded position and must not
        // be moved by physics as well.
        EXPECT_EQ(recorded->gameObject->transform().position(),
                  recorded->FrameData()[played].position);
    }
    tap(engine::Key::RightBracket);
    EXPECT_EQ(recorder.PlaybackSpeed, 2);
    // While the replay runs, the camera moves in the fixed steps that also move the racers.
    EXPECT_EQ(brain->updateMethod, engine::BrainUpdateMethod::FixedUpdate);
    EXPECT_NE(Hud().replayHint().find("x2"), std::string::npos) << Hud().replayHint();
    tap(engine::Key::Backspace);
    EXPECT_TRUE(recorder.IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // With the time scale at 0 the fixed steps stop, so the camera is switched to LateUpdate,
    // which still runs each frame and lets the view move around a paused picture.
    EXPECT_EQ(brain->updateMethod, engine::BrainUpdateMethod::LateUpdate);

    // However long it is watched, the finish waits; leaving it restores the clock.
    world().Step(60 * 6);
    // Six seconds of steps are twice the restart delay of 3, yet no restart is counted while the
    // replay is being watched.
    EXPECT_EQ(show.restarts(), 0);
    tap(engine::Key::V);
    EXPECT_FALSE(show.replay()->Watching());
    // The replay is left while paused and at double speed, so leaving has to undo both, and also
    // switch the odometer back on for the player's next ride.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(recorder.PlaybackSpeed, 1);
    EXPECT_TRUE(odometer->enabled());
}

TEST_F(Showcase, TheGhostOfThePlayersBestLapWearsThePlayersBike) {
    game::ShowcaseOptions options;
    options.level = 0;
    // Two laps are needed: after the first there is a lap time to make a ghost from and still a
    // lap to ride against it.
    options.laps = 2;
    options.opponents = 1;
    options.ghost = true;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    const Competitor* player = show.race().Player();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(world().StepUntil([&] { return !player->LapTimes.empty(); }, 60 * 120));
    // A recorded lap becomes a ghost only after the lap time exists, so a couple of frames are
    // given for it to appear.
    world().Step(2);
    const VOXA::GhostRecorder& ghost = VOXA::RecorderManager::Instance()->GhostRecorder();
    ASSERT_NE(ghost.Ghost(), nullptr);
    EXPECT_TRUE(ghost.IsPlayback());
    // The ghost is its own object, so it needs a drawn bike of its own to be seen.
    EXPECT_NE(game::RacerBike::Of(*ghost.Ghost()), nullptr);
}

// Two thumbs on a touch screen, as SDL reports fingers: the throttle button and the steer-right
// button held together ride the bike; lifting them lets both controls go.
TEST_F(Showcase, TwoFingersOnTheTouchControlsThrottleAndSteerThePlayersBike) {
    auto& input = engine::InputSystem::current();
    input.AddTouchscreen();
    game::ShowcaseOptions options;
    options.level = 1;
    options.playerRides = true;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    const Competitor* player = show.race().Player();
    ASSERT_NE(player, nullptr);
    const auto* bridge = player->gameObject().GetComponent<VOXA::TorvelSupport>();
    ASSERT_NE(bridge, nullptr);
    const VOXA::RaceManager* manager = show.race().Manager();
    // Waits for the race itself, not the countdown, so that the inputs are measured with the bike
    // free to ride.
    ASSERT_TRUE(world().StepUntil(
        [&] { return manager->CurrentState() == VOXA::RaceState::Racing; }, 60 * 20));
    world().Step(30);

    // Unlike the label lookup, this takes the first controller that has the path, whatever its
    // name. A button that is not found gives an empty optional, which the assertion below catches
    // before the point is used.
    const auto centre = [](const std::string& path) {
        for (const auto* hud : engine::FindObjectsOfType<VOXA::EntityUIControllerBasic>()) {
            if (const engine::Transform* found = hud->transform().Find(path)) {
                return engine::RectTransformUtility::ScreenCenterOf(found->gameObject());
            }
        }
        return std::optional<engine::Vector2>();
    };
    const auto gas = centre("Touch/Throttle");
    const auto right = centre("Touch/TouchSteer/SteerRight");
    ASSERT_TRUE(gas && right);
    // The ids 11 and 12 keep the fingers apart, so both buttons are held at once. The events that
    // end the touches must carry the same ids, or the buttons would stay held.
    input.QueueEvent(engine::TouchEvent{11, engine::TouchPhase::Began, *gas});
    input.QueueEvent(engine::TouchEvent{12, engine::TouchPhase::Began, *right});
    world().Step(3);
    EXPECT_GT(bridge->ThrottleInput(), 0.9f);
    EXPECT_GT(bridge->SteerInput(), 0.9f);

    input.QueueEvent(engine::TouchEvent{11, engine::TouchPhase::Ended, *gas});
    input.QueueEvent(engine::TouchEvent{12, engine::TouchPhase::Ended, *right});
    world().Step(3);
    // Exactly zero is expected, because a lifted finger must leave no throttle or steering behind.
    EXPECT_EQ(bridge->ThrottleInput(), 0.0f);
    EXPECT_EQ(bridge->SteerInput(), 0.0f);
}

}  // namespace
