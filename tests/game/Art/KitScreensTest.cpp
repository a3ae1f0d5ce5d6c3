// The racing kit's own screens as the kit demo hub shows them: every screen opened from the hub
// and left again, the showroom's bike, its colours and the random pick, the quick-race settings
// preparing a session of their own (rewards written once, a shared settings asset copied before
// it is changed) and that session raced on physical bikes; and the replay screen driving a
// recorded race through each of its controls. Headless, on the virtual clock.
#include "game/Art/KitDemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Art/RacerBike.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Art/ShowcaseReplay.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MenuVehicleSpawner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceEventScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ReplayScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SharedButton.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TrackSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleSelectScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scripts/User/UserInfo.h"
#include "support/KitWorld.h"

namespace {

using VOXA::RaceSettingsEntryUI;
using VOXA::RaceSettingUIType;

// Shared set-up for the kit's screens. A test builds the demo hub into demo_ before it uses Open()
// or ToRaceSettings(), which both go through that pointer; the replay tests build a race directly
// and leave it null.
class KitScreens : public ::testing::Test {
protected:
    // kit_ is a member, so the world is already built when this body registers the levels and
    // installs the services.
    KitScreens() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    // This body runs before kit_ is destroyed, so the resources and the user's state are cleared
    // while the world still exists. Without it they would carry over into the next test.
    ~KitScreens() override {
        engine::Resources::Clear();
        UserInfo::ResetForTests();
    }

    testing_support::TestWorld& world() { return kit_.world; }

    // Gives the open screen by name, so that a failed comparison prints which screen was there. No
    // screen, or a screen without an ID, reads as "none".
    std::string Open() const {
        const VOXA::UIScreen* screen = demo_->OpenScreen();
        return screen && screen->ID() ? screen->ID()->name : "none";
    }

    // Track, bike and colour as the player picks them, up to the race settings.
    VOXA::RaceSettingsScreen& ToRaceSettings() {
        demo_->Open(game::KitDemo::kQuickRace);
        world().Step(3);
        auto* tracks = dynamic_cast<VOXA::TrackSelectScreen*>(demo_->OpenScreen());
        EXPECT_NE(tracks, nullptr);
        tracks->Select();
        world().Step(3);
        auto* bikes = dynamic_cast<VOXA::VehicleSelectScreen*>(demo_->OpenScreen());
        EXPECT_NE(bikes, nullptr);
        bikes->Select();
        world().Step(3);
        // The colour step comes only if the first Select() led to it. Then the same screen is
        // still open, and a second Select() accepts the colour and moves on.
        if (bikes->InColorSelect()) {
            bikes->Select();
            world().Step(3);
        }
        auto* settings = dynamic_cast<VOXA::RaceSettingsScreen*>(demo_->OpenScreen());
        EXPECT_NE(settings, nullptr) << Open();
        return *settings;
    }

    // An entry the screen does not have counts as not shown. activeSelf reads the entry's own
    // flag, so a hidden parent makes no difference here.
    static bool Shown(const VOXA::RaceSettingsScreen& screen, RaceSettingUIType type) {
        const RaceSettingsEntryUI* entry = screen.Entry(type);
        return entry != nullptr && entry->gameObject().activeSelf();
    }

    testing_support::KitWorld kit_;
    // Null until a test assigns the hub it built.
    game::KitDemo* demo_ = nullptr;
};

TEST_F(KitScreens, TheHubOpensEveryScreenAndBackReturnsToIt) {
    demo_ = &game::KitDemo::Build();
    world().Step(3);
    ASSERT_EQ(Open(), demo_->Hub()->name);
    // Each round starts from the hub and must end there, so a screen that fails to close shows up
    // under its own id and not under the next one.
    for (const std::string& id : game::KitDemo::DemoIds()) {
        demo_->Open(id);
        world().Step(3);
        EXPECT_EQ(Open(), demo_->ScreenOf(id)->name) << id;
        demo_->Back();
        world().Step(3);
        EXPECT_EQ(Open(), demo_->Hub()->name) << id;
    }
    // Escape is the way back too; an unknown entry only logs.
    auto& input = engine::InputSystem::current();
    // The key events below need a keyboard device to act on.
    input.AddKeyboard();
    demo_->Open(game::KitDemo::kProfile);
    world().Step(2);
    // Press and release are queued in separate steps, so the key is seen down for one step and is
    // up again afterwards.
    input.QueueEvent(engine::KeyEvent{engine::Key::Escape, true});
    world().Step();
    input.QueueEvent(engine::KeyEvent{engine::Key::Escape, false});
    world().Step();
    EXPECT_EQ(Open(), demo_->Hub()->name);
    demo_->Open("Profile");
    world().Step();
    EXPECT_EQ(Open(), demo_->Hub()->name);
}

TEST_F(KitScreens, TheShowroomShowsTheBikeAndKeepsTheColourOrTheRandomPick) {
    demo_ = &game::KitDemo::Build();
    demo_->Open(game::KitDemo::kShowroom);
    world().Step(5);
    auto* bikes = dynamic_cast<VOXA::VehicleSelectScreen*>(demo_->OpenScreen());
    ASSERT_NE(bikes, nullptr);
    const VOXA::MenuVehicleSpawner* showroom = demo_->Showroom();
    ASSERT_NE(showroom->VehicleInstance(), nullptr);
    EXPECT_NE(game::RacerBike::Of(*showroom->VehicleInstance()), nullptr) << "a dressed bike";
    const auto& catalogue = VOXA::VOXACore::Instance()->ContentSettings().vehicles;
    // Before anything is picked, the screen shows the first vehicle of the catalogue.
    EXPECT_EQ(bikes->Shown(), catalogue.front().get());

    bikes->Select();
    world().Step(2);
    // Select() records the choice twice: the vehicle itself in the runtime data and its ID in the
    // player's save data. It then stays on this screen for the colours.
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle, catalogue.front());
    EXPECT_EQ(VOXA::SaveData::Instance().playerData.selectedVehicleID, catalogue.front()->ID());
    ASSERT_TRUE(bikes->InColorSelect());
    // The pointer is kept for the end of the test, where the same container is counted again after
    // its entries have gone.
    const engine::Transform* colours = bikes->colorScrollView->content() != nullptr
                                           ? &bikes->colorScrollView->content()->transform()
                                           : nullptr;
    ASSERT_NE(colours, nullptr);
    EXPECT_GT(colours->childCount(), 1) << "the random pick and the colours";

    // The random pick: the kit's randomizer paints the bike, the selection keeps that paint.
    bikes->PickRandomLook();
    world().Step(3);
    ASSERT_TRUE(VOXA::VOXACore::runtimeData.SelectedVehicleColor.has_value());
    // The stored colour is compared with the one read back from the painted bike, because a random
    // pick has no fixed value to expect.
    EXPECT_EQ(*VOXA::VOXACore::runtimeData.SelectedVehicleColor,
              VOXA::Helpers::GeneralHelper::GetColor(*showroom->VehicleInstance(), 0));

    // Back from the colours returns to the bikes, the colour entries gone.
    bikes->Back();
    world().Step();
    EXPECT_FALSE(bikes->InColorSelect());
    EXPECT_EQ(colours->childCount(), 0);
    EXPECT_EQ(Open(), "VehicleSelectScreen");
}

TEST_F(KitScreens, TheRaceSettingsPrepareASessionOfTheirOwnAndShowWhatMatters) {
    demo_ = &game::KitDemo::Build();
    const auto campaign = VOXA::KitAssets::Load<VOXA::RaceSession>("VOXA/Sessions/Campaign.json");
    // The reward count is taken before the settings screen runs, so that the check near the end
    // can tell whether the shared campaign was written to. If the campaign does not load, that
    // check is skipped.
    const std::size_t campaignRewards = campaign ? campaign->raceRewards.size() : 0;
    VOXA::RaceSettingsScreen& settings = ToRaceSettings();
    const auto session = VOXA::VOXACore::runtimeData.SelectedSession;
    ASSERT_NE(session, nullptr);
    // This compares pointers, not contents: a session with equal values but its own object passes.
    EXPECT_NE(session, campaign) << "a fresh session, never the shared one";
    EXPECT_FALSE(session->saveRecords);
    // The player's grid place first shows the last place.
    EXPECT_EQ(session->playerStartPosition, session->opponentCount + 1);

    // Laps wrap from 100 to the race type's least.
    RaceSettingsEntryUI* laps = settings.Entry(RaceSettingUIType::LapCount);
    ASSERT_NE(laps, nullptr);
    // The lap count is set directly to the top value, so a single step forward has to wrap. A
    // session without a race type falls back to 1 lap.
    session->lapCount = 100;
    laps->SelectOption(1);
    EXPECT_EQ(session->lapCount, session->raceType ? session->raceType->minLaps : 1);

    // Collision off hides the slipstream; no opponents hide what needs them.
    EXPECT_TRUE(Shown(settings, RaceSettingUIType::Slipstream));
    // Collision has two states, so one step forward flips it. The second step further down flips
    // it back; otherwise the slipstream entry would already be hidden for this reason when the
    // opponent count is tested.
    settings.Entry(RaceSettingUIType::Collision)->SelectOption(1);
    EXPECT_TRUE(session->disableCollision);
    EXPECT_FALSE(Shown(settings, RaceSettingUIType::Slipstream));
    settings.Entry(RaceSettingUIType::Collision)->SelectOption(1);
    RaceSettingsEntryUI* opponents = settings.Entry(RaceSettingUIType::OpponentCount);
    // With looping off, stepping down stops at 0 instead of going round to the highest count. The
    // ten steps can then overshoot without harm.
    opponents->loop = false;
    for (int i = 0; i < 10; ++i) {
        opponents->SelectOption(-1);
    }
    EXPECT_EQ(session->opponentCount, 0);
    for (const RaceSettingUIType hidden :
         {RaceSettingUIType::StartingPosition, RaceSettingUIType::AIDifficulty,
          RaceSettingUIType::Collision, RaceSettingUIType::Slipstream}) {
        EXPECT_FALSE(Shown(settings, hidden)) << VOXA::RaceSettingName(hidden);
    }
    // No rewards without opponents; with them, the podium's, written fresh every time.
    settings.CalculateRewards(*session);
    EXPECT_TRUE(session->raceRewards.empty());
    session->opponentCount = 3;
    session->lapCount = 2;
    // The second round proves that the rewards are replaced: if they were appended, the size would
    // be 6 and not 3.
    for (int start = 0; start < 2; ++start) {
        settings.CalculateRewards(*session);
        ASSERT_EQ(session->raceRewards.size(), 3u) << "start " << start;
        // Second place gets three quarters of the winner's reward and third place half: 1200, 900,
        // 600. The XP is half the currency at each place.
        const int currency[] = {1200, 900, 600};
        const int xp[] = {600, 450, 300};
        for (int place = 0; place < 3; ++place) {
            EXPECT_EQ(session->raceRewards[place].currency, currency[place]);
            EXPECT_EQ(session->raceRewards[place].xp, xp[place]);
        }
    }
    if (campaign) {
        EXPECT_EQ(campaign->raceRewards.size(), campaignRewards);
    }

    // The slipstream choice goes on a copy of the shared settings asset.
    VOXA::VOXAGeneralSettings& general = VOXA::VOXACore::Instance()->GeneralSettings();
    // Holding our own pointer keeps the original asset at hand after the settings have switched to
    // a copy, so the two can be compared.
    const std::shared_ptr<VOXA::SlipstreamSettings> shared = general.slipstreamSettings;
    ASSERT_NE(shared, nullptr);
    // The asset has to start enabled, since the single step below is expected to turn the
    // slipstream off.
    ASSERT_TRUE(shared->enabled);
    // The opponent count was written straight into the session, past the entries, so they are
    // refreshed before the slipstream entry, hidden until now, is used again.
    settings.RefreshEntries();
    settings.Entry(RaceSettingUIType::Slipstream)->SelectOption(1);
    EXPECT_TRUE(shared->enabled) << "the shared asset is left as it was";
    // An assertion, because the next check means something only if the settings now point to a
    // different object.
    ASSERT_NE(general.slipstreamSettings, shared);
    EXPECT_FALSE(general.slipstreamSettings->enabled);
}

TEST_F(KitScreens, TheQuickRaceRacesThePreparedSessionOnPhysicalBikes) {
    game::ShowcaseOptions race;
    race.level = 1;
    demo_ = &game::KitDemo::Build(race);
    VOXA::RaceSettingsScreen& settings = ToRaceSettings();
    // The session is held from before the start, so that the started one can be checked to be the
    // same object and not a copy.
    const auto session = VOXA::VOXACore::runtimeData.SelectedSession;
    settings.StartSession();
    ASSERT_TRUE(world().StepUntil([&] { return demo_->Race() != nullptr; }, 10));
    EXPECT_EQ(demo_->StartedSession(), session);
    // CalculateRewards() is not called here, so these rewards come from StartSession() itself.
    ASSERT_EQ(session->raceRewards.size(), 3u);
    EXPECT_EQ(session->raceRewards[0].currency, 1800);
    const VOXA::RaceManager* manager = demo_->Race()->race().Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Session()->lapCount, session->lapCount);
    EXPECT_EQ(demo_->Race()->racerCount(), session->opponentCount + 1);
    // The bikes are examined only once the race is running. The wait gives up after 60 * 20 = 1200
    // steps, and the assertion then ends the test.
    ASSERT_TRUE(world().StepUntil(
        [&] { return manager->CurrentState() == VOXA::RaceState::Racing; }, 60 * 20));
    for (int i = 0; i < demo_->Race()->racerCount(); ++i) {
        const VOXA::Competitor* racer = demo_->Race()->racer(i);
        ASSERT_NE(racer, nullptr);
        // The search includes children, as the controller need not sit on the racer's own object.
        EXPECT_NE(racer->gameObject().GetComponentInChildren<Mek::BikeController>(), nullptr)
            << "racer " << i;
    }
    EXPECT_EQ(Open(), "RaceScreen") << "the race's own screen, no menu screen over it";
}

TEST_F(KitScreens, ARaceEventIsRacedOnACopyWithThePlayersBikeAndTheEventStaysAsItWas) {
    demo_ = &game::KitDemo::Build();
    demo_->Open(game::KitDemo::kRaceEvents);
    world().Step(3);
    auto* events = dynamic_cast<VOXA::RaceEventScreen*>(demo_->OpenScreen());
    ASSERT_NE(events, nullptr) << Open();
    ASSERT_EQ(events->Entries().size(), 2u);
    VOXA::RaceEventEntry& first = *events->Entries().front();
    const std::shared_ptr<VOXA::RaceSession> event = first.Event();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(first.nameText->text(), event->objectName);
    // Counted before the event is started, because putting the player's bike into the entrants is
    // what would change a shared event.
    const std::size_t entrants = event->entrants.size();
    // Selecting an event sets the track and starts the race at once, without the track, bike and
    // settings screens of the quick race.
    first.Select();
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedTrack, event->track);
    ASSERT_TRUE(world().StepUntil([&] { return demo_->Race() != nullptr; }, 10));
    EXPECT_EQ(event->entrants.size(), entrants) << "the shared event is not written";
    const VOXA::Competitor* player = demo_->Race()->race().Player();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->gameObject().GetComponentInChildren<Mek::BikeController>(), nullptr);
    // The opponent count is read from the untouched event, so the raced copy must have kept it:
    // the opponents plus the player.
    EXPECT_EQ(demo_->Race()->racerCount(), event->opponentCount + 1);
}

// Presses a button of the replay screen.
void Press(const engine::Ref<engine::Button>& button) {
    // A missing button ends only this helper, since the assertion returns from the function it
    // stands in.
    ASSERT_NE(button.get(), nullptr);
    button->onClick.Invoke();
}

TEST_F(KitScreens, TheReplayScreenDrivesARecordedRaceThroughEveryControl) {
    auto& input = engine::InputSystem::current();
    input.AddKeyboard();
    game::ShowcaseOptions options;
    // A level's track, whose trackside cameras the replay shows.
    options.level = 1;
    options.laps = 1;
    options.opponents = 3;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    const VOXA::Competitor* player = show.race().Player();
    ASSERT_NE(player, nullptr);
    // Only the player has to finish, so opponents may still be on the track when the replay opens.
    // The checks on the racers below rely on that case being handled.
    ASSERT_TRUE(world().StepUntil([&] { return player->IsFinished(); }, 60 * 120));
    world().Step();
    // V after the finish opens the replay. The key goes down and up in separate steps before the
    // screen is looked up.
    input.QueueEvent(engine::KeyEvent{engine::Key::V, true});
    world().Step();
    input.QueueEvent(engine::KeyEvent{engine::Key::V, false});
    world().Step();
    auto* screen =
        dynamic_cast<VOXA::ReplayScreen*>(VOXA::UIManager::Instance()->ActiveScreen.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsOpen());
    VOXA::ReplayRecorder& recorder = VOXA::RecorderManager::Instance()->ReplayRecorder();
    ASSERT_TRUE(recorder.IsPlayback());
    // Opening it: no nameplates, the trackside cameras, everyone still racing disqualified.
    EXPECT_FALSE(VOXA::VOXACore::Instance()->UISettings().showNameplates);
    EXPECT_TRUE(show.cameras()->RouteCamerasEnabled());
    for (const VOXA::Competitor* racer : show.race().Racers()) {
        EXPECT_FALSE(racer->IsRacing()) << racer->gameObject().name();
    }
    world().Step(10);
    // The seek bar counts in recorded frames: its end is the total and its value the frame being
    // played.
    EXPECT_EQ(screen->slider->maxValue(), static_cast<float>(recorder.GetTotalFrames()));
    EXPECT_EQ(screen->slider->value(), static_cast<float>(recorder.CurrentFrame));

    Press(screen->fastForwardButton);
    // The speed steps up from 1 to 2, but a change of direction starts again at single speed:
    // rewinding from 2 gives -1, and fast forward from -1 gives 1, not 2.
    EXPECT_EQ(recorder.PlaybackSpeed, 2);
    // The label is refreshed by the screen's own update, so it needs a step where the recorder's
    // value does not.
    world().Step();
    EXPECT_EQ(screen->playbackSpeedText->text(), "2x");
    Press(screen->rewindButton);
    EXPECT_EQ(recorder.PlaybackSpeed, -1);
    Press(screen->fastForwardButton);
    EXPECT_EQ(recorder.PlaybackSpeed, 1);
    Press(screen->slowMotionButton);
    EXPECT_TRUE(recorder.IsSlowMotion);
    world().Step();
    // Slow motion is a flag beside the playback speed: the label reads half speed although the
    // speed was last set to 1.
    EXPECT_EQ(screen->playbackSpeedText->text(), "0.5x");
    Press(screen->slowMotionButton);
    EXPECT_FALSE(recorder.IsSlowMotion);

    // Paused, a change of racer leaves the clock stopped on every frame.
    Press(screen->playAndPauseButton);
    ASSERT_TRUE(recorder.IsPaused());
    const engine::Transform* before = show.cameras()->Target();
    Press(screen->changeTargetNextButton);
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before each step, so the first round looks at the moment right after the press,
        // and the later ones at what the following steps made of it.
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frame " << frame;
        world().Step();
    }
    EXPECT_NE(show.cameras()->Target(), before);
    // Next and previous cancel out, which brings the camera back to the racer it followed before.
    Press(screen->changeTargetPreviousButton);
    world().Step();
    EXPECT_EQ(show.cameras()->Target(), before);
    // The camera button leaves the trackside cameras for the racer's own views.
    ASSERT_TRUE(show.cameras()->RouteCamerasEnabled());
    Press(screen->changeCameraButton);
    EXPECT_FALSE(show.cameras()->RouteCamerasEnabled());

    // A frame step moves one frame; the restart goes back to the first.
    const int frame = recorder.CurrentFrame;
    Press(screen->framePlaybackButton);
    world().Step();
    EXPECT_EQ(recorder.CurrentFrame, frame + 1);
    Press(screen->restartButton);
    world().Step(3);
    // Three steps have passed since the restart, in which playback may have moved on, so the check
    // asks for an earlier frame and not for exactly 0.
    EXPECT_LT(recorder.CurrentFrame, frame);

    // The seek bar, held, is not moved by the playback; let go, its frame plays.
    screen->PressSlider();
    // Set without notifying, as the change event must not seek here: the value has to survive five
    // steps of the screen's updates while the bar is held.
    screen->slider->SetValueWithoutNotify(40.0f);
    world().Step(5);
    EXPECT_EQ(screen->slider->value(), 40.0f);
    screen->ReleaseSlider();
    // Read without a step in between: letting go seeks at once.
    EXPECT_EQ(recorder.CurrentFrame, 40);

    // Hidden controls come back on input, but not at once.
    Press(screen->hideUiButton);
    EXPECT_FALSE(screen->UIShown());
    // The first press comes right after hiding and must be ignored. The key is released again so
    // that the later press counts as new input.
    input.QueueEvent(engine::KeyEvent{engine::Key::Z, true});
    world().Step();
    input.QueueEvent(engine::KeyEvent{engine::Key::Z, false});
    world().Step();
    EXPECT_FALSE(screen->UIShown()) << "within half a second of hiding";
    // Sixty steps carry the clock past the half second.
    world().Step(60);
    input.QueueEvent(engine::KeyEvent{engine::Key::Z, true});
    world().Step();
    input.QueueEvent(engine::KeyEvent{engine::Key::Z, false});
    world().Step();
    EXPECT_TRUE(screen->UIShown());

    // The exit after the finish leaves the replay running behind the race screen, at normal
    // speed, and the nameplates as the player keeps them.
    Press(screen->slowMotionButton);
    Press(screen->exitButton);
    world().Step();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_TRUE(recorder.IsPlayback());
    EXPECT_FALSE(recorder.IsSlowMotion);
    EXPECT_EQ(recorder.PlaybackSpeed, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Compared with the saved setting and not with true, because leaving the replay restores the
    // player's choice, whichever it is.
    EXPECT_EQ(VOXA::VOXACore::Instance()->UISettings().showNameplates,
              VOXA::SaveData::Instance().gameSettingsData.showNameplates);

    // The race's restart, behind a yes/no window with "No" first: confirmed, the race is on the
    // grid again and the replay over.
    recorder.StartPlayback();
    world().Step();
    ASSERT_TRUE(screen->IsOpen());
    // The restart button's component sits on the screen's own object, and its click only opens the
    // window.
    const auto* restart = screen->gameObject().GetComponent<VOXA::SharedButton>();
    ASSERT_NE(restart, nullptr);
    Press(restart->button);
    world().Step();
    // The window belongs to no object held here, so it is looked up in the scene.
    auto* window = engine::FindObjectOfType<VOXA::ModalWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->headerText->text(), "Restart");
    // The race restarts only through this button, and two steps let the replay end and the race
    // leave its finished state.
    window->confirmButton->onClick.Invoke();
    world().Step(2);
    EXPECT_FALSE(recorder.IsPlayback());
    EXPECT_NE(show.race().Manager()->CurrentState(), VOXA::RaceState::PostRace);
}

TEST_F(KitScreens, WatchingTheReplayDoesNothingWhileTheRaceRuns) {
    game::ShowcaseOptions options;
    options.level = 0;
    options.opponents = 1;
    game::ShowcaseRace& show = game::ShowcaseRace::Build(options);
    const VOXA::RaceManager* manager = show.race().Manager();
    ASSERT_TRUE(world().StepUntil(
        [&] { return manager->CurrentState() == VOXA::RaceState::Racing; }, 60 * 20));
    // The race runs on for a while, so the refusal is tested well into it and not just on its
    // first step.
    world().Step(60);
    // A bare button is enough: Confirmed() is called directly, which skips the click and carries
    // out the action for the type set here.
    auto& button = engine::GameObject::Create("Watch").AddComponent<VOXA::SharedButton>();
    button.type = VOXA::SharedButton::ButtonType::WatchReplay;
    button.Confirmed();
    EXPECT_FALSE(VOXA::RecorderManager::Instance()->ReplayRecorder().IsPlayback());
}

}  // namespace
