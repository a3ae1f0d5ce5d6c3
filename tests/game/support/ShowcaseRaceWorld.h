/*
 * The constructor puts the level folder, services, scenes and saved progress in place first and
 * builds the race last, so nav, show and race can be used as soon as the object exists. The
 * destructor body puts shared state back while the world's objects still live. The kit member is
 * destroyed after it, and that takes down those objects and the rest of the kit's state.
 */
#pragma once
// A real race with the game's popups over it, headless: the showcase's race on the round test
// circuit (one lap, three opponents), the game's services installed, the navigation on the home
// screen with the race-end popups registered, and a rider past the riding tutorial.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/RaceEndPopups.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "support/KitWorld.h"

namespace game_test {

class ShowcaseRaceWorld {
public:
    ShowcaseRaceWorld() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        GameService::ResetForTests();
        RegisterRaceEndPopups();
        RegisterPlaceholderScenes();
        engine::GameObject& entry = engine::GameObject::Create("EntryScene");
        // Kept inactive until both scene names are set, so they are in place before the manager's
        // object goes active.
        entry.SetActive(false);
        nav = &entry.AddComponent<ZebSceneManager>();
        nav->m_HomeSceneName = ScenePath::HomeScene;
        nav->m_FirstSceneName = ScenePath::HomeScene;
        entry.SetActive(true);
        engine::GameObject::Create("Pause").AddComponent<VOXA::PauseManager>();
        UserInfo::ResetForTests();
        // The bound is inclusive, so ChallengeIntro itself is marked completed too. This follows
        // the user reset so that the marks land on the fresh record.
        for (int step = 0; step <= static_cast<int>(TutorialStepEnum::ChallengeIntro); ++step) {
            UserInfo::Instance().GetTutorialData(step).isCompleted = true;
        }
        game::ShowcaseOptions options;
        options.level = 0;
        options.laps = 1;
        options.opponents = 3;
        show = &game::ShowcaseRace::Build(options);
        race = show->race().Manager();
    }
    ~ShowcaseRaceWorld() {
        VOXA::GameServices::Uninstall();
        UserInfo::ResetForTests();
        GameService::ResetForTests();
        // The time scale is static engine state, so a test that ended with another value must not
        // hand it on to the next one.
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::Clear();
    }
    ShowcaseRaceWorld(const ShowcaseRaceWorld&) = delete;
    ShowcaseRaceWorld& operator=(const ShowcaseRaceWorld&) = delete;

    testing_support::KitWorld kit;
    // Must stay declared after kit: members are initialised in declaration order, and this binds
    // through kit.
    testing_support::TestWorld& world = kit.world;
    ZebSceneManager* nav = nullptr;
    game::ShowcaseRace* show = nullptr;
    VOXA::RaceManager* race = nullptr;
};

}  // namespace game_test
