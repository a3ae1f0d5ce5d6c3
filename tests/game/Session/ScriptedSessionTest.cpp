// A whole session of the game as a player goes through it, headless on the virtual clock: the
// static data and the profile loaded, the SDK up, home, the mode selection, the first level of
// the campaign, the race (the AI riding the player's bike too), the result popup, the way back
// home; the profile saved, then read back as the next launch would.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scenes/GameScene/GameScene.h"
#include "game/Scenes/ModeSelectionScene/ModeSelectionScene.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scenes/SdkStartup/SdkStartup.h"
#include "game/Scenes/TrackSelectionScene/TrackSelectionScene.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/RaceFlowWorld.h"

namespace {

using game_test::RaceFlowWorld;

class ScriptedSessionTest : public ::testing::Test {
protected:
    ScriptedSessionTest() {
        engine::PlayerPrefs::UseFolder(f.data.world.dataFolder());
        ResetSdk();
        engine::services::ServiceSettings settings;
        settings.adsLoadSeconds = 0.5;
        settings.adsAutoCloseSeconds = 2.0;
        settings.probeUrl = "http://127.0.0.1:9/unused";
        QuenloSDK::SdkServices::Install(
            QuenloSDK::SdkServices::MakeLocal(settings, f.data.world.dataFolder()));
    }
    ~ScriptedSessionTest() override {
        ResetSdk();
        QuenloSDK::SdkServices::Reset();
        engine::PlayerPrefs::Reset();
    }
    static void ResetSdk() {
        QuenloSDK::CloudServicesManager::ResetStatics();
        QuenloSDK::MediationManager::ResetStatics();
        QuenloSDK::SDKManager::ResetForTests();
        Analytics::AnalyticManager::ResetForTests();
        SdkStartup::ResetForTests();
    }
    // Every event name the local services logged, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        const auto text =
            engine::ReadFile(f.data.world.dataFolder() / QuenloSDK::SdkServices::kEventFile);
        if (!text) {
            return names;
        }
        std::size_t start = 0;
        while (start < text->size()) {
            const std::size_t end = text->find('\n', start);
            const std::string line = text->substr(start, end - start);
            const std::size_t key = line.find("\"event\":\"");
            if (key != std::string::npos) {
                const std::size_t from = key + 9;
                names.push_back(line.substr(from, line.find('"', from) - from));
            }
            start = end == std::string::npos ? text->size() : end + 1;
        }
        return names;
    }
    // The tutorial popup's step taken: the popup closes and says so on the bus.
    void TakeTutorialStep(ZebSceneManager& nav, TutorialStepEnum step) {
        nav.Close();
        f.StepSeconds(0.5);
        NotificationData data;
        data.Set("step", NotificationValue(static_cast<int>(step)));
        data.Set("subStep", NotificationValue(0));
        NotificationCenter::Instance().Post(NT::OnTutorialComplete, data);
    }
    bool HasEvent(const std::string& name) const {
        const auto names = EventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    RaceFlowWorld f;
};

TEST_F(ScriptedSessionTest, BootRaceResultAndHomeWithTheProfileKept) {
    // Boot: the kit's persistent objects, the SDK and the services, the profile.
    VOXA::InitializationLoader::Execute();
    SdkStartup::Start({.loadStaticData = false, .interactive = false});
    auto& persistence =
        engine::GameObject::Create("DataPersistenceManager").AddComponent<DataPersistenceManager>();
    persistence.Initialize();
    // The cloud bridge answers from a service's thread: a little real time between frames.
    for (int i = 0; i < 2000 && !QuenloSDK::CloudServicesManager::IsReady; ++i) {
        f.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(QuenloSDK::CloudServicesManager::IsReady);
    UserInfo& profile = UserInfo::Instance();
    ASSERT_EQ(profile.level, 1);
    const int cashAtStart = profile.Cash();
    profile.SetCurrentBike(profile.currentBikeID);  // as the home screen does
    ZebSceneManager& nav = f.Open(ScenePath::HomeScene);

    // Home, then the modes. A new player's tutorial points at the campaign, then at the first
    // level; each of its steps, once taken, hands over to the screen.
    nav.AddScreen(ScenePath::ModeSelectionScene);
    ASSERT_TRUE(f.StepUntil([&] { return nav.IsCurrentPopup(ScenePath::TutorialPopup); }, 3.0));
    TakeTutorialStep(nav, TutorialStepEnum::SelectMode);
    ASSERT_TRUE(
        f.StepUntil([&] { return nav.IsCurrentScreen(ScenePath::TrackSelectionScene); }, 3.0));
    auto* tracks =
        dynamic_cast<TrackSelectionScene*>(nav.GetController(ScenePath::TrackSelectionScene));
    ASSERT_NE(tracks, nullptr);
    EXPECT_EQ(tracks->list[0]->status(), TrackStatus::Unlocked);
    ASSERT_TRUE(f.StepUntil([&] { return nav.IsCurrentPopup(ScenePath::TutorialPopup); }, 3.0));
    TakeTutorialStep(nav, TutorialStepEnum::SelectLevel);
    ASSERT_TRUE(f.StepUntil([&] { return nav.IsCurrentScreen(ScenePath::GameScene); }, 3.0));
    ASSERT_TRUE(GameService::Instance().levelSelected.has_value());
    EXPECT_EQ(GameService::Instance().levelSelected->LevelIndex, 0);
    ASSERT_NE(GameScene::Instance(), nullptr);

    // The race, to the result popup.
    ASSERT_TRUE(f.StepUntil(
        [] {
            const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
            return race && race->CurrentState() == VOXA::RaceState::PostRace;
        },
        400.0));
    const bool opened =
        f.StepUntil([&] { return nav.IsCurrentPopup(ScenePath::ResultPopup); }, 30.0);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(HasEvent("start_level_001"));
    const auto metrics = f.data.metrics;
    EXPECT_NE(std::find(metrics.begin(), metrics.end(), "lv1_cp_1"), metrics.end());
    // Paid for the place: places 1 to 3 win the level, 4 and below get the fourth reward.
    const VOXA::Competitor* player = nullptr;
    for (const auto& entry : VOXA::RaceManager::Instance()->Entities()->Items()) {
        if (entry && entry->IsPlayer()) {
            player = entry->Competitor();
        }
    }
    ASSERT_NE(player, nullptr);
    const int place = std::clamp(player->FinalPosition, 1, 4);
    const Data::Model::Level& first = *f.sheets().GetLevel(0);
    const int paid[] = {first.Top1, first.Top2, first.Top3, first.Top4};
    EXPECT_EQ(profile.Cash() - cashAtStart, paid[place - 1]);
    EXPECT_EQ(profile.level, place <= 3 ? 2 : 1);
    const int cashAfterRace = profile.Cash();
    const int levelAfterRace = profile.level;
    EXPECT_EQ(HasEvent("completed_level_1"), place <= 3);

    // The way back from the result popup: an interstitial, the race screen's bar over the
    // return home, then the upgrade screen on the home screen and the race torn down (which
    // writes the kit save).
    auto* result = dynamic_cast<ResultPopup*>(nav.GetController(ScenePath::ResultPopup));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->place(), place);
    result->OnBack();
    ASSERT_TRUE(f.StepUntil(
        [&] {
            return nav.CurrentStack() ==
                   std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene};
        },
        30.0));
    EXPECT_FALSE(VOXA::RaceManager::Instance() && VOXA::RaceManager::Instance()->Initialized());
    f.StepSeconds(1.0);
    const VOXA::SaveManager* kitSave = VOXA::SaveManager::Instance();
    ASSERT_NE(kitSave, nullptr);
    EXPECT_TRUE(std::filesystem::exists(kitSave->SaveFilePath()));

    // The profile written, and read back by the next launch.
    ASSERT_TRUE(persistence.SaveUserData());
    UserInfo::ResetForTests();
    EXPECT_NE(UserInfo::Instance().Cash(), cashAfterRace);
    persistence.LoadUserData();
    EXPECT_EQ(UserInfo::Instance().Cash(), cashAfterRace);
    EXPECT_EQ(UserInfo::Instance().level, levelAfterRace);
    EXPECT_TRUE(UserInfo::Instance().firstPlay);
}

}  // namespace
