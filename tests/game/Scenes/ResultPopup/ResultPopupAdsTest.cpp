// The result popup's rewarded multiplier against the local ads service: a watched ad pays the
// bonus on top of the reward the finish hook paid and leads back to the menus; an ad closed early
// or refused leaves the popup as it was; a multiplier below 1 takes nothing away; and the next
// race's result starts afresh.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/ResultPopup/RaceEndPopups.h"
#include "game/Scenes/ResultPopup/ResultPopup.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetWatchdog.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/SdkWorld.h"
#include "support/KitWorld.h"

namespace {

// The kit's run-long state, fresh before the services' world and cleared after it.
struct KitStateReset {
    KitStateReset() { testing_support::KitWorld::ResetKitState(); }
    ~KitStateReset() { testing_support::KitWorld::ResetKitState(); }
};

class ResultPopupAdsTest : public ::testing::Test {
protected:
    ResultPopupAdsTest() {
        auto hub = std::make_shared<VOXA::VOXACore>();
        hub->generalSettings = std::make_shared<VOXA::VOXAGeneralSettings>();
        hub->generalSettings->entitySet = std::make_shared<VOXA::EntityRuntimeSet>();
        hub->uiSettings = std::make_shared<VOXA::VOXAUISettings>();
        VOXA::VOXACore::SetInstance(hub);
        auto session = std::make_shared<VOXA::RaceSession>();
        for (const int cash : {500, 300, 200, 100}) {
            VOXA::RaceReward reward;
            reward.currency = cash;
            session->raceRewards.push_back(reward);
        }
        VOXA::VOXACore::runtimeData.SelectedSession = session;

        RegisterRaceEndPopups();
        RegisterPlaceholderScenes();
        engine::GameObject& entry = engine::GameObject::Create("EntryScene");
        entry.SetActive(false);
        nav = &entry.AddComponent<ZebSceneManager>();
        nav->m_HomeSceneName = ScenePath::HomeScene;
        nav->m_FirstSceneName = ScenePath::HomeScene;
        entry.SetActive(true);
        engine::GameObject::Create("Race").AddComponent<VOXA::RaceManager>();
        QuenloSDK::MediationManager::Instance()->Init();
        w.Step(2);
        w.StepSeconds(1.0);  // the house ads load
        w.ads().SetPlayerCanClose(true);
        UserInfo::Instance().RemoveAds = true;  // no interstitial on the way back
        UserInfo::Instance().SetCash(1000);

        engine::GameObject& racer = engine::GameObject::Create("Player");
        player = &racer.AddComponent<VOXA::Competitor>();
        auto& entity = racer.AddComponent<VOXA::VOXAEntity>();
        entity.SetIsPlayer(true);
        entity.Initialize(false);
        player->Position = player->FinalPosition = 2;
        player->TotalRaceTime = 61.0f;
    }

    ResultPopup& Open() {
        nav->PopUp(ResultPopup::kSceneName, std::any(false), nullptr, nullptr, 0.35f);
        w.Step(10);
        auto* popup = dynamic_cast<ResultPopup*>(nav->GetController(ResultPopup::kSceneName));
        popup->prizeTracking->Active(false);  // the test sets the needle's value
        return *popup;
    }
    // Watches the rewarded ad to its reward and closes it.
    void WatchToTheEnd() {
        w.StepSeconds(5.5, 0.1);
        w.ads().Close();
        w.Step(2);
    }

    KitStateReset reset;
    testing_support::SdkWorld w;
    ZebSceneManager* nav = nullptr;
    VOXA::Competitor* player = nullptr;
};

TEST_F(ResultPopupAdsTest, AWatchedAdPaysTheBonusThenLeadsBackAndTheNextResultStartsAfresh) {
    ResultPopup& popup = Open();
    popup.prizeTracking->OnTracking(3.0f);
    ASSERT_EQ(popup.rewardAd(), 900);
    const std::size_t metrics = Analytics::AnalyticManager::Instance().pendingMetrics();
    popup.OnAdsReward();
    popup.OnAdsReward();  // a second press while the ad plays asks for nothing more
    EXPECT_TRUE(popup.isAdRequested());
    WatchToTheEnd();
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000 + 900 - 300) << "the hook paid the 300 already";
    EXPECT_FALSE(popup.prizeTracking->IsSwinging());
    EXPECT_TRUE(w.world.Logged("_rewardAdMulti 1: 3"));
    EXPECT_TRUE(nav->IsCurrentPopup(ResultPopup::kSceneName)) << "a second before leaving";
    w.StepSeconds(1.6);
    EXPECT_EQ(Analytics::AnalyticManager::Instance().pendingMetrics(), metrics + 1);
    EXPECT_FALSE(nav->IsSceneActive(ResultPopup::kSceneName));
    EXPECT_EQ(nav->CurrentStack(),
              (std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene}));
    EXPECT_EQ(UserInfo::Instance().Cash(), 1600) << "paid once";

    // The next race: the ad flag and the bonus are this race's, not the last one's.
    player->Position = player->FinalPosition = 1;
    ResultPopup& again = Open();
    EXPECT_EQ(&again, &popup) << "the popup is cached between races";
    EXPECT_FALSE(again.isAdRequested());
    EXPECT_TRUE(again.missoutButtonGO->activeSelf());
    EXPECT_EQ(again.reward(), 500);
    again.prizeTracking->Active(true);
    EXPECT_EQ(again.rewardAd(), static_cast<int>(500.0f * again.rewardAdMulti()))
        << "the needle's first value";
    again.prizeTracking->Active(false);
    again.prizeTracking->OnTracking(2.0f);
    again.OnAdsReward();
    WatchToTheEnd();
    EXPECT_EQ(UserInfo::Instance().Cash(), 1600 + 500);
}

TEST_F(ResultPopupAdsTest, AMultiplierBelowOneTakesNothingAway) {
    ResultPopup& popup = Open();
    popup.prizeTracking->OnTracking(0.25f);
    EXPECT_EQ(popup.rewardAd(), 300);
    popup.OnAdsReward();
    WatchToTheEnd();
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000);
}

TEST_F(ResultPopupAdsTest, AnAdClosedEarlyOrRefusedLeavesThePopupAsItWas) {
    ResultPopup& popup = Open();
    popup.prizeTracking->OnTracking(2.0f);

    // Closed before its reward.
    popup.OnAdsReward();
    w.StepSeconds(1.0, 0.1);
    ASSERT_TRUE(w.ads().Showing().has_value());
    w.ads().Close();
    w.StepSeconds(3.0);
    EXPECT_FALSE(popup.isAdRequested()) << "the popup heard the ad end";
    EXPECT_TRUE(nav->IsCurrentPopup(ResultPopup::kSceneName));
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000);

    // Refused: offline, the service's toast and no ad.
    w.reachable = false;
    w.online = false;
    popup.OnAdsReward();
    w.StepSeconds(3.0);
    EXPECT_FALSE(popup.isAdRequested());
    EXPECT_TRUE(w.world.Logged("Toast: No ads available"));
    EXPECT_TRUE(nav->IsCurrentPopup(ResultPopup::kSceneName));
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000);

    // Online again, the player may still watch one, or take the plain reward.
    w.reachable = true;
    w.online = true;
    w.StepSeconds(1.0);
    popup.OnAdsReward();
    WatchToTheEnd();
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000 + 300);
}

TEST_F(ResultPopupAdsTest, OfflineRightAfterTheAdTheWayBackWaitsForTheConnection) {
    InternetWatchdog::Instance();
    ResultPopup& popup = Open();
    popup.prizeTracking->OnTracking(2.0f);
    popup.OnAdsReward();
    w.StepSeconds(1.0, 0.1);
    w.reachable = false;
    w.online = false;
    WatchToTheEnd();
    EXPECT_EQ(UserInfo::Instance().Cash(), 1300) << "credited before the check";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(InternetPopup::IsShowing());
    w.StepSeconds(5.0);
    EXPECT_TRUE(nav->IsSceneActive(ResultPopup::kSceneName)) << "held while offline";
    EXPECT_EQ(nav->CurrentStack(), (std::vector<std::string>{ScenePath::HomeScene}));

    // The connection is back and the no-internet popup lets the game run again.
    w.reachable = true;
    w.online = true;
    InternetPopup::Hide();
    engine::Time::SetTimeScale(1.0f);
    w.StepSeconds(2.0);
    EXPECT_EQ(nav->CurrentStack(),
              (std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene}));
    EXPECT_EQ(UserInfo::Instance().Cash(), 1300);
}

}  // namespace
