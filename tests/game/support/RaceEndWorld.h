#pragma once
// A race's end without the race: the game's data loaded from small test sheets, the navigation
// on the home screen with the race-end popups registered, a race manager and a pause manager,
// the selected session with the rewards 500, 300, 200 and 100, and racers placed by hand.
// Interstitials are off (ads removed), so every way back runs at once.
#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/GameScene/RaceFlowScenes.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/RaceEndPopups.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace game_test {

class RaceEndWorld {
public:
    RaceEndWorld() {
        data.LoadSheets(TestSheets::Small());
        // The data manager lives for the run, through the screens' scene loads.
        engine::DontDestroyOnLoad(data.data().gameObject());
        GameService::ResetForTests();
        // The game-flow service's screens, the reward popup's among them.
        RaceFlowScenes::Install();
        RegisterRaceEndPopups();
        RegisterPlaceholderScenes();
        engine::GameObject& entry = engine::GameObject::Create("EntryScene");
        entry.SetActive(false);
        nav = &entry.AddComponent<ZebSceneManager>();
        nav->m_HomeSceneName = ScenePath::HomeScene;
        nav->m_FirstSceneName = ScenePath::HomeScene;
        entry.SetActive(true);
        world.Step(10);
        race = &engine::GameObject::Create("Race").AddComponent<VOXA::RaceManager>();
        pause = &engine::GameObject::Create("Pause").AddComponent<VOXA::PauseManager>();
        UserInfo::Instance().RemoveAds = true;
        UserInfo::Instance().SetCash(1000);
        UserInfo::Instance().level = 2;
        Session(VOXA::ModeType::Campaign);
    }
    ~RaceEndWorld() {
        GameService::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
    }
    RaceEndWorld(const RaceEndWorld&) = delete;
    RaceEndWorld& operator=(const RaceEndWorld&) = delete;

    void Session(VOXA::ModeType mode) {
        auto session = std::make_shared<VOXA::RaceSession>();
        session->modeType = mode;
        for (const int cash : {500, 300, 200, 100}) {
            VOXA::RaceReward reward;
            reward.currency = cash;
            session->raceRewards.push_back(reward);
        }
        VOXA::VOXACore::runtimeData.SelectedSession = session;
    }
    // A racer at that place (its live position and, once finished, its final one).
    VOXA::Competitor& Racer(const std::string& name, bool isPlayer, int place,
                            float totalTime = 0.0f) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& competitor = object.AddComponent<VOXA::Competitor>();
        auto& entity = object.AddComponent<VOXA::VOXAEntity>();
        entity.SetIsPlayer(isPlayer);
        entity.Initialize(false);
        competitor.Position = place;
        competitor.FinalPosition = totalTime > 0.0f ? place : 0;
        competitor.TotalRaceTime = totalTime;
        return competitor;
    }
    // Opens the result popup as the finish hook does and lets it settle.
    ResultPopup& OpenResult(bool isFirstWin) {
        nav->PopUp(ResultPopup::kSceneName, std::any(isFirstWin), nullptr, nullptr, 0.35f);
        world.Step(10);
        return *dynamic_cast<ResultPopup*>(nav->GetController(ResultPopup::kSceneName));
    }
    void CloseTop() {
        nav->Close();
        world.Step(10);
    }

    DataWorld data;
    testing_support::TestWorld& world = data.world;
    ZebSceneManager* nav = nullptr;
    VOXA::RaceManager* race = nullptr;
    VOXA::PauseManager* pause = nullptr;
};

}  // namespace game_test
