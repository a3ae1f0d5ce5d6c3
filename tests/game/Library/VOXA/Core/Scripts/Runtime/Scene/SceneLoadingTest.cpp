// Switching scenes through the loading scene, and the kit's start-up before the first scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/ConsoleWindow.h"
#include "engine/services/DeveloperConsole.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/DontDestroyOnLoad.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/LoadingScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/PersistentTemplates.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneUnloadHandler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXASceneSettings.h"
#include "game/support/RaceWorld.h"
#include "support/KitWorld.h"

namespace {

using VOXA::SceneLoadManager;

// The tests move between three small registered scenes, each with one root object of its own name,
// so finding that name tells which scene is open. A switch goes from "Start" through "Loading",
// whose load manager then opens the target. The two load events are recorded in a list to check
// their order, and time is advanced by hand in frames.
class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() : hub(kit.UseCodeHub()) {
        // The target and the progress are static and outlive a scene or a test, so leftovers from
        // an earlier test must be cleared before the first load.
        SceneLoadManager::SceneToLoad.clear();
        SceneLoadManager::LoadingProgress = 0.0f;
        // Opening this scene creates the load manager, which carries out the second half of a
        // switch: it reads the static target and loads it.
        engine::SceneManager::RegisterScene("Loading", [](engine::Scene&) {
            engine::GameObject::Create("LoadManager").AddComponent<SceneLoadManager>();
        });
        engine::SceneManager::RegisterScene(
            "Garage", [](engine::Scene&) { engine::GameObject::Create("GarageRoot"); });
        engine::SceneManager::RegisterScene(
            "Start", [](engine::Scene&) { engine::GameObject::Create("StartRoot"); });
        engine::SceneManager::LoadScene("Start");
        VOXA::VOXAEvents::OnBeforeSceneLoad.AddListener(&Before);
        VOXA::VOXAEvents::OnAfterSceneLoad.AddListener(&After);
        // The list is static as well, so it may still hold entries from an earlier test.
        events().clear();
    }
    // The destructor also runs when a failed assertion ends a test early, so a time scale of 0
    // cannot stay behind and freeze later tests.
    ~SceneLoading() override {
        engine::Time::SetTimeScale(1.0f);
        SceneLoadManager::SceneToLoad.clear();
    }

    // The listeners are static functions without access to the fixture object, so the list they
    // write to has to be static too.
    static std::vector<std::string>& events() {
        static std::vector<std::string> list;
        return list;
    }
    static void Before() { events().push_back("before"); }
    static void After() { events().push_back("after"); }
    static bool Shown(const char* root) { return engine::GameObject::Find(root) != nullptr; }
    // Frames of 0.1 s.
    void Frames(int count) { kit.world.Step(count, 0.1); }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
};

TEST_F(SceneLoading, ALoadHoldsAtFullForTheDelayThenShowsTheScene) {
    hub.sceneSettings->loadingScene.SetScenePath("Loading");
    hub.sceneSettings->loadCompleteDelay = 3.0f;
    SceneLoadManager::LoadScene("Garage");
    // One frame is enough to replace the old scene with the loading scene. Only "before" has been
    // sent by then; "after" must wait until the target is open.
    Frames(1);
    EXPECT_TRUE(Shown("LoadManager"));
    EXPECT_FALSE(Shown("StartRoot"));
    EXPECT_EQ(events(), (std::vector<std::string>{"before"}));

    // Waits at most 50 frames, or 5 s, for the progress to reach 1. The hold is measured from that
    // point, so the frame counts below hold only after this wait.
    ASSERT_TRUE(
        kit.world.StepUntil([] { return SceneLoadManager::LoadingProgress == 1.0f; }, 50, 0.1));
    Frames(25);  // 2.5 s of the 3 s hold
    EXPECT_FALSE(Shown("GarageRoot"));
    engine::Time::SetTimeScale(0.0f);
    // These 30 frames would add 3 s and end the hold if it ran on unscaled time.
    Frames(30);  // frozen time does not count
    EXPECT_FALSE(Shown("GarageRoot"));
    engine::Time::SetTimeScale(1.0f);
    // About 0.5 s of the hold is left, so 5 frames would do; the 8 frames leave room for rounding
    // and for the switch itself.
    Frames(8);
    EXPECT_TRUE(Shown("GarageRoot"));
    EXPECT_FALSE(Shown("LoadManager"));
    EXPECT_EQ(events(), (std::vector<std::string>{"before", "after"}));
}

TEST_F(SceneLoading, MissingScenesAreRefusedWithTheirMessages) {
    // The loading scene is not set yet, so the request is refused even though "Garage" is a
    // registered scene. The old scene stays open.
    SceneLoadManager::LoadScene("Garage");
    Frames(2);
    EXPECT_TRUE(Shown("StartRoot"));
    EXPECT_TRUE(kit.world.Logged(
        "A loading scene has not been assigned! Please assign one in the VOXA Settings Window"));

    hub.sceneSettings->loadingScene.SetScenePath("Loading");
    // Now the loading scene is set and the target is the unassigned part, so the second message is
    // the one expected.
    SceneLoadManager::LoadScene(VOXA::SceneReference{});
    Frames(2);
    EXPECT_TRUE(Shown("StartRoot"));
    EXPECT_TRUE(
        kit.world.Logged("The scene reference you are trying to load has not been assigned!"));

    // A loading scene entered with nothing to load stays as it is.
    engine::SceneManager::LoadScene("Loading");
    Frames(5);
    EXPECT_TRUE(Shown("LoadManager"));
    // The list is checked once for all three steps: neither a refused load nor entering the
    // loading scene directly may announce a scene change.
    EXPECT_TRUE(events().empty());
}

TEST_F(SceneLoading, TheLoadingScreenShowsTheProgressAsAPercentage) {
    auto& screen = engine::GameObject::Create("Screen").AddComponent<VOXA::LoadingScreen>();
    auto& label = engine::GameObject::Create("Label").AddComponent<engine::Text>();
    screen.progressText = engine::Ref<engine::Text>(label);
    // The progress is set directly, with no load running, since the screen only reads the static
    // value. The label is filled during a frame, so one has to pass: 0.45 then shows as "45%".
    SceneLoadManager::LoadingProgress = 0.45f;
    Frames(1);
    EXPECT_EQ(label.text(), "45%");
}

TEST_F(SceneLoading, StartUpMakesThePersistentObjectsInOrderAndTheyOutliveSceneLoads) {
    // The templates add nothing to their objects, because only the names and the order matter
    // here. "Test/Missing" is left unregistered on purpose, to show that a reference without a
    // template is skipped and does not stop the start-up.
    engine::Resources::RegisterTemplate("Test/A", [](engine::GameObject&) {});
    engine::Resources::RegisterTemplate("Test/B", [](engine::GameObject&) {});
    engine::Resources::RegisterTemplate("Test/Console", [](engine::GameObject&) {});
    hub.generalSettings->persistentObjects = {VOXA::PrefabReference("Test/A"),
                                              VOXA::PrefabReference("Test/B"),
                                              VOXA::PrefabReference("Test/Missing")};
    hub.generalSettings->terminal = VOXA::PrefabReference("Test/Console");
    hub.generalSettings->includeTerminalInBuild = false;
    VOXA::InitializationLoader::Execute();

    const auto roots = engine::SceneManager::persistentScene().GetRootGameObjects();
    std::vector<std::string> names;
    for (const engine::GameObject* root : roots) {
        names.push_back(root->name());
    }
    // The whole list is compared, so an extra object would fail the test as well. The name is
    // built from the last part of the template path: "Test/A" becomes "A(Clone)" behind the
    // persistent prefix.
    EXPECT_EQ(names, (std::vector<std::string>{"[VOXA Persistent] A(Clone)",
                                               "[VOXA Persistent] B(Clone)"}))
        << "in list order, no console in a build that leaves it out";
    engine::SceneManager::LoadScene("Garage");
    EXPECT_NE(engine::GameObject::Find("[VOXA Persistent] B(Clone)"), nullptr);
}

TEST_F(SceneLoading, ThePackagedSettingsStartTheKitSave) {
    hub.generalSettings->persistentObjects = {
        VOXA::PrefabReference(VOXA::PersistentTemplates::kSaveManager),
        VOXA::PrefabReference(VOXA::PersistentTemplates::kSceneUnloadHandler)};
    hub.generalSettings->terminal = VOXA::PrefabReference(VOXA::PersistentTemplates::kTerminal);
    hub.generalSettings->includeTerminalInBuild = true;
    // The console is a single shared instance, so a "restartrace" command left from elsewhere
    // could satisfy the check below. It is cleared before the start-up for that reason, and again
    // at the end for the tests that follow.
    engine::DeveloperConsole::Instance().Clear();
    VOXA::InitializationLoader::Execute();
    EXPECT_NE(VOXA::SaveManager::Instance(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<VOXA::SceneUnloadHandler>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<engine::ConsoleWindow>(), nullptr);
    EXPECT_TRUE(engine::DeveloperConsole::Instance().HasCommand("restartrace"));
    engine::DeveloperConsole::Instance().Clear();
}

// The start-up with the packaged general settings: the player's input, the kit's sounds and
// its music are persistent objects before the first scene, and stay through scene loads.
TEST(StartUp, ThePackagedSettingsMakeTheInputAudioAndMusicManagersPersistent) {
    // UseCodeHub is not called here, unlike in the fixture, so the start-up runs on the packaged
    // settings.
    testing_support::KitWorld kit;
    engine::SceneManager::RegisterScene("First",
                                        [](engine::Scene&) { engine::GameObject::Create("A"); });
    engine::SceneManager::RegisterScene("Second",
                                        [](engine::Scene&) { engine::GameObject::Create("B"); });
    VOXA::InitializationLoader::Execute();
    // The order of this array matters, because the checks after the scene loads refer to the first
    // three managers by index.
    const engine::Component* managers[] = {
        VOXA::InputManager::Instance(), VOXA::AudioManager::Instance(),
        VOXA::MusicManager::Instance(), VOXA::SaveManager::Instance()};
    for (std::size_t i = 0; i < std::size(managers); ++i) {
        const engine::Component* manager = managers[i];
        // The assertion ends the test at the first missing manager, before the lines below use the
        // pointer. The printed index tells which one it was.
        ASSERT_NE(manager, nullptr) << i;
        EXPECT_EQ(manager->gameObject().scene(), &engine::SceneManager::persistentScene());
        EXPECT_TRUE(manager->gameObject().name().starts_with("[VOXA Persistent] "));
    }
    EXPECT_EQ(VOXA::InputManager::Instance()->gameObject().name(),
              "[VOXA Persistent] InputManager(Clone)");
    engine::SceneManager::LoadScene("First");
    engine::SceneManager::LoadScene("Second");
    // The same pointers after two scene loads show that the managers were kept and not made again.
    EXPECT_EQ(VOXA::InputManager::Instance(), managers[0]);
    EXPECT_EQ(VOXA::AudioManager::Instance(), managers[1]);
    EXPECT_EQ(VOXA::MusicManager::Instance(), managers[2]);
    engine::DeveloperConsole::Instance().Clear();
}

TEST_F(SceneLoading, AChildKeptAcrossLoadsIsMovedToTheRootWithAWarning) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject& child = engine::GameObject::Create("Keeper");
    // The child is switched off while it is given a parent and the component, so the component
    // wakes only when everything is in place. On an active child it would run as soon as it was
    // added.
    child.SetActive(false);
    child.transform().SetParent(&parent.transform());
    child.AddComponent<VOXA::DontDestroyOnLoad>();
    child.SetActive(true);
    // The move to the root happens during activation, without a frame in between. Only root
    // objects can be kept across loads; below its parent the child would be destroyed with the
    // scene.
    EXPECT_EQ(child.transform().parent(), nullptr);
    EXPECT_TRUE(kit.world.Logged(
        "The parent of 'Keeper' was set to null to ensure DontDestroyOnLoad works."));
    engine::SceneManager::LoadScene("Garage");
    EXPECT_NE(engine::GameObject::Find("Keeper"), nullptr);
}

TEST(SceneUnloading, ASceneLoadTearsTheRaceDown) {
    game_test::RaceWorld race;
    engine::GameObject::Create("Handler").AddComponent<VOXA::SceneUnloadHandler>();
    race.Initialize(race.Session(2, 1), race.Circuit());
    // Without this check the test would also pass if the race had never been set up.
    ASSERT_TRUE(race.manager.Initialized());
    // The event is sent directly, without loading a scene, so the result comes from the handler
    // alone. The handler must already exist at this point to receive it.
    VOXA::VOXAEvents::OnBeforeSceneLoad.Invoke();
    EXPECT_FALSE(race.manager.Initialized());
}

TEST(SceneUnloading, ASceneLoadEmptiesTheRecorders) {
    game_test::RaceWorld race;
    engine::GameObject::Create("Handler").AddComponent<VOXA::SceneUnloadHandler>();
    // The recorder is added before the race is set up, so that the race's objects can be
    // registered with it. The count of 3 below confirms this before the event is sent.
    VOXA::ReplayRecorder& replay =
        race.manager.gameObject().AddComponent<VOXA::RecorderManager>().ReplayRecorder();
    race.Initialize(race.Session(2, 1), race.Circuit());
    ASSERT_EQ(replay.RecordableObjects().size(), 3u);
    VOXA::VOXAEvents::OnBeforeSceneLoad.Invoke();
    // The recorder itself stays and only its list is emptied, so the reference taken above can
    // still be used here.
    EXPECT_TRUE(replay.RecordableObjects().empty());
}

}  // namespace
