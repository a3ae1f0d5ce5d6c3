// The race screens' manager on the kit's events alone: the screens made closed at the race's
// initialisation (the replay screen only once, kept for the next race), the screen of each race
// state, every screen closed at the finish, the three race screens gone at teardown; and the race
// screen's wrong-way sign for the focused racer only, its session clock hidden without a timed
// session.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PreRaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "support/FocusCamera.h"
#include "support/KitWorld.h"

namespace {

using VOXA::RaceState;
using VOXA::UIScreenID;
using VOXA::VOXAEvents;

// Makes a screen identity together with the template it is created from. The template object is
// inactive, so it does not act as a screen itself; what the tests look up are the screens the
// manager makes for the identity.
template <class Screen>
std::shared_ptr<UIScreenID> Identity(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name + "Template");
    object.SetActive(false);
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<Screen>();
    auto id = std::make_shared<UIScreenID>();
    id->name = name;
    id->screenPrefab = VOXA::PrefabReference(object);
    return id;
}

// The fixture names four screens in the settings and puts both managers on one object. The tests
// then invoke race events and ask the UI manager which screens exist and which are open.
class RaceUIScreenManagerTest : public ::testing::Test {
protected:
    RaceUIScreenManagerTest() {
        VOXA::VOXAUISettings& ui = kit.UseCodeHub().UISettings();
        ui.preRaceScreen = Identity<VOXA::PreRaceScreen>("PreRace");
        ui.raceScreen = Identity<VOXA::RaceScreen>("Race");
        // The post-race and replay identities use the PreRaceScreen type too. The tests look
        // screens up by identity, so the shared type does not mix them up.
        ui.postRaceScreen = Identity<VOXA::PreRaceScreen>("PostRace");
        ui.replayScreeen = Identity<VOXA::PreRaceScreen>("Replay");
        settings = &ui;
        engine::GameObject& object = engine::GameObject::Create("UI");
        manager = &object.AddComponent<VOXA::UIManager>();
        object.AddComponent<VOXA::RaceUIScreenManager>();
    }

    VOXA::UIScreen* Screen(const std::shared_ptr<UIScreenID>& id) const {
        return manager->FindScreen(*id);
    }
    // False for a screen that was never made as well as for a closed one. A test that means "made
    // but closed" therefore has to check Screen for null first.
    bool Open(const std::shared_ptr<UIScreenID>& id) const {
        return Screen(id) != nullptr && Screen(id)->IsOpen();
    }

    testing_support::KitWorld kit;
    VOXA::VOXAUISettings* settings = nullptr;
    VOXA::UIManager* manager = nullptr;
};

TEST_F(RaceUIScreenManagerTest, ScreensAreMadeClosedAndOpenedByRaceState) {
    VOXAEvents::OnRaceInitialized.Invoke();
    ASSERT_NE(Screen(settings->preRaceScreen), nullptr);
    ASSERT_NE(Screen(settings->raceScreen), nullptr);
    ASSERT_NE(Screen(settings->postRaceScreen), nullptr);
    ASSERT_NE(Screen(settings->replayScreeen), nullptr);
    EXPECT_FALSE(Open(settings->preRaceScreen));
    EXPECT_FALSE(Open(settings->raceScreen));

    VOXAEvents::OnRaceStateChanged.Invoke(RaceState::PreRace);
    EXPECT_TRUE(Open(settings->preRaceScreen));
    // The three states share the race screen, so it has to stay open when the next of them
    // arrives, not be toggled. The pre-race screen, open before the loop, must close at the first
    // one.
    for (const RaceState state :
         {RaceState::Countdown, RaceState::RollingStart, RaceState::Racing}) {
        VOXAEvents::OnRaceStateChanged.Invoke(state);
        EXPECT_TRUE(Open(settings->raceScreen));
        EXPECT_FALSE(Open(settings->preRaceScreen));
        EXPECT_FALSE(manager->HasScreenHistory()) << "the race screens offer no way back";
    }
    VOXAEvents::OnRaceStateChanged.Invoke(RaceState::PostRace);
    EXPECT_FALSE(Open(settings->raceScreen));
    // The post-race screen exists by now, yet the PostRace state does not open it.
    EXPECT_FALSE(Open(settings->postRaceScreen)) << "the game's result popup takes over";
    EXPECT_TRUE(kit.world.Logged("==============> FINISH"));
}

TEST_F(RaceUIScreenManagerTest, TeardownDestroysTheRaceScreensAndTheNextRaceReusesTheReplayScreen) {
    VOXAEvents::OnRaceInitialized.Invoke();
    // The reference is taken before the teardown, so the check after the next initialisation can
    // tell the same screen from a new one made for the same identity.
    const engine::Ref<VOXA::UIScreen> replay(*Screen(settings->replayScreeen));
    VOXAEvents::OnRaceDeInitialized.Invoke();
    EXPECT_EQ(Screen(settings->preRaceScreen), nullptr);
    EXPECT_EQ(Screen(settings->raceScreen), nullptr);
    EXPECT_EQ(Screen(settings->postRaceScreen), nullptr);
    // A frame passes between the two races, so the old screens have had time to go before new ones
    // are made.
    kit.world.Step();
    VOXAEvents::OnRaceInitialized.Invoke();
    EXPECT_EQ(Screen(settings->replayScreeen), replay.get());
    // Three newly made race screens plus the kept replay screen. Old screens left behind or a
    // second replay screen would raise the count.
    EXPECT_EQ(manager->ScreenCount(), 4);

    // Without a replay screen named nothing is made, and nothing is warned about.
    VOXAEvents::OnRaceDeInitialized.Invoke();
    // Cleared before the initialisation, because that is when the screens are made from the
    // settings.
    settings->replayScreeen = nullptr;
    VOXAEvents::OnRaceInitialized.Invoke();
    EXPECT_FALSE(kit.world.Logged("The screen you are trying to create is null!"));
}

TEST_F(RaceUIScreenManagerTest, TheWrongWaySignIsTheFocusedRacersAndTheClockNeedsATimedSession) {
    engine::GameObject& sign = engine::GameObject::Create("WrongWay");
    engine::GameObject& clock = engine::GameObject::Create("Clock");
    // The containers are set on the template before the race is initialised, since the screen is
    // made from it at that moment. The sign and clock are separate scene objects, so the test can
    // watch them directly.
    engine::GameObject& templateObject = *settings->raceScreen->screenPrefab.Get();
    auto* race = templateObject.GetComponent<VOXA::RaceScreen>();
    race->wrongwayContainer = sign;
    race->sessionTimeContainer = clock;
    VOXAEvents::OnRaceInitialized.Invoke();
    kit.world.Step();  // the screen's first frame
    EXPECT_FALSE(sign.activeSelf());
    EXPECT_FALSE(clock.activeSelf()) << "no timed session";

    // A racer with just a competitor and an entity. The entity is initialised last, and the camera
    // is then focused through the competitor's Entity().
    auto Racer = [](const std::string& name) -> VOXA::Competitor& {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& competitor = object.AddComponent<VOXA::Competitor>();
        object.AddComponent<VOXA::VOXAEntity>().Initialize(false);
        return competitor;
    };
    VOXA::Competitor& mine = Racer("Player");
    VOXA::Competitor& other = Racer("Rival");
    testing_support::FocusCamera camera;
    camera.Focus(mine.Entity());
    VOXAEvents::OnWrongwayStart.Invoke(other);
    EXPECT_FALSE(sign.activeSelf());
    VOXAEvents::OnWrongwayStart.Invoke(mine);
    EXPECT_TRUE(sign.activeSelf());
    // The sign is showing now, so this is the case where another racer's event could wrongly hide
    // it. Only the focused racer's own stop, sent next, takes it away.
    VOXAEvents::OnWrongwayStop.Invoke(other);
    EXPECT_TRUE(sign.activeSelf());
    VOXAEvents::OnWrongwayStop.Invoke(mine);
    EXPECT_FALSE(sign.activeSelf());
}

}  // namespace
