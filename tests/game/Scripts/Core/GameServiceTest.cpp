/*
 * Checks that every request for an ad gets its answer, and what the service counts and opens
 * around it. Most requests go through GameService, which may answer at once or hand over to the
 * mediation manager; two tests call the manager directly to reach refusals behind the service. The
 * world is stepped by hand, so an answer checked without a step must have come inside the call.
 * Ads are ready only in tests that call Ads first.
 */
#include "game/Scripts/Core/GameService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/Banner.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/AdsBreakPopup/AdsBreakPopup.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/support/SdkWorld.h"

namespace {

using QuenloSDK::MediationManager;

class GameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A zero interval keeps the pacing from refusing ads; the test of a refusal at show time
        // sets its own.
        engine::PlayerPrefs::SetInt("ads_interval", 0);
        RegisterAdsBreakPopupScene();
        RegisterPlaceholderScenes();
    }
    // Starts a scene manager on the home screen. Only tests that look at screens or popups need
    // it.
    ZebSceneManager& Navigation() {
        auto& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        auto& m = object.AddComponent<ZebSceneManager>();
        m.m_HomeSceneName = ScenePath::HomeScene;
        m.m_FirstSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        w.Step(10);
        return m;
    }
    // Starts the mediation and waits a second for its ads to load. Skipping this call is how a
    // test gets the state with no ad ready.
    MediationManager& Ads() {
        MediationManager* m = MediationManager::Instance();
        m->Init();
        w.StepSeconds(1.0);
        return *m;
    }
    testing_support::SdkWorld w;
};

TEST_F(GameServiceTest, RemoveAdsAnswersYesAtOnceAndCountsNothing) {
    // An ad is ready here, so the ad stays away because of the remove-ads setting and not for lack
    // of one.
    Ads();
    UserInfo::Instance().SetRemoveAds(true);
    std::optional<bool> result;
    GameService::Instance().ShowAdInter([&](bool ok) { result = ok; }, false);
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(UserInfo::Instance().adInterInfo.adInterCount, 0);
    EXPECT_FALSE(MediationManager::IsShowingAds);
}

TEST_F(GameServiceTest, NoAdReadyAnswersNo) {
    std::optional<bool> result;
    GameService::Instance().ShowAdInter([&](bool ok) { result = ok; }, false);
    // There is no step before this check: the refusal arrives during the call.
    EXPECT_EQ(result, std::optional<bool>(false));
    EXPECT_TRUE(w.world.Logged("Interstitial ======IsInterstitialReady=====> FALSE"));
    GameService::Instance().ShowAdInter(nullptr, false);  // no callback: nothing to call
}

TEST_F(GameServiceTest, TheBreakPopupAnnouncesTheAdThenTheOutcomeIsReported) {
    ZebSceneManager& nav = Navigation();
    MediationManager& m = Ads();
    m.InitBanner();
    w.StepSeconds(1.0);
    int posts = 0;
    // The listener captures the local counter, so it has to be removed before the test ends.
    NotificationCenter::Instance().Add(
        NT::OnShowAdsBreakPopup,
        NotificationCenter::UpdateDelegator::Bind(this, 1, [&] { ++posts; }));
    std::optional<bool> result;
    GameService::Instance().ShowAdInter([&](bool ok) { result = ok; }, false);
    w.Step(3);
    EXPECT_TRUE(nav.IsCurrentPopup(ScenePath::AdsBreakPopup));
    EXPECT_FALSE(m.banner()->visible());  // hidden for the break, wish kept
    // A second request while the break is up is refused.
    std::optional<bool> second;
    GameService::Instance().ShowAdInter([&](bool ok) { second = ok; }, false);
    // The refused request answers at once and leaves the first one running, whose result is still
    // to come.
    EXPECT_EQ(second, std::optional<bool>(false));
    w.StepSeconds(2.0);  // the break ends by itself, the ad shows
    EXPECT_FALSE(nav.IsCurrentPopup(ScenePath::AdsBreakPopup));
    EXPECT_TRUE(MediationManager::IsShowingAds);
    w.StepSeconds(5.0);
    // The first caller hears only after the ad has ended, well after the break popup closed.
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(m.banner()->visible());
    // Two requests were made but one ad was shown, so the count is 1.
    EXPECT_EQ(UserInfo::Instance().adInterInfo.adInterCount, 1);
    EXPECT_TRUE(w.world.Logged("AdsBreakPopup OnClose"));
    NotificationCenter::Instance().Remove(
        NT::OnShowAdsBreakPopup, NotificationCenter::UpdateDelegator::Bind(this, 1, nullptr));
}

TEST_F(GameServiceTest, TheNoAdsOfferOpensOnTheFifthAttemptOnAMenuScreen) {
    ZebSceneManager& nav = Navigation();
    ASSERT_TRUE(nav.IsCurrentScreen(ScenePath::HomeScene));
    AdInterInfo& info = UserInfo::Instance().adInterInfo;
    // Four attempts on the race screen only raise the count; the offer waits for a menu screen.
    nav.AddScreen(ScenePath::GameScene);
    w.Step(10);
    for (int i = 0; i < 4; ++i) {
        GameService::Instance().IncreaseAdInterCount();
    }
    EXPECT_EQ(info.adInterCount, 4);
    EXPECT_EQ(info.showBundleCount, 0);
    nav.Close();
    w.Step(10);
    // The fifth attempt, now on the home screen: the count goes from 4 through 5 back to 0, and
    // the number of offers shown becomes 1.
    GameService::Instance().IncreaseAdInterCount();
    w.Step(5);
    EXPECT_EQ(info.adInterCount, 0);
    EXPECT_EQ(info.showBundleCount, 1);
    EXPECT_EQ(info.adInterPerSession, 0);
    EXPECT_TRUE(nav.IsCurrentPopup(ScenePath::NoAdsBundlePopup));
}

TEST_F(GameServiceTest, RewardedNeedsAConnectionAndAnAd) {
    std::vector<std::string> toasts;
    GameService::SetToast([&](const std::string& text) { toasts.push_back(text); });
    std::vector<bool> results;
    w.online = false;
    // Three requests in three states: offline, online with nothing loaded, and ready. The first
    // two each show their own toast and answer no; the third shows none and answers yes.
    GameService::Instance().ShowAdRewarded([&](bool ok) { results.push_back(ok); });
    w.online = true;
    GameService::Instance().ShowAdRewarded([&](bool ok) { results.push_back(ok); });
    Ads();
    GameService::Instance().ShowAdRewarded([&](bool ok) { results.push_back(ok); });
    w.StepSeconds(6.0);
    EXPECT_EQ(toasts, (std::vector<std::string>{"No ads available", "Ads not available!"}));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
}

// Every way an ad can end answers its caller, so no screen waits for ever.
TEST_F(GameServiceTest, ARewardedAdClosedBeforeItPaysAnswersNo) {
    Ads();
    w.ads().SetPlayerCanClose(true);
    std::vector<bool> results;
    GameService::Instance().ShowAdRewarded([&](bool ok) { results.push_back(ok); });
    // Half a second is enough for the ad to be up but too short for it to pay.
    w.StepSeconds(0.5);
    ASSERT_TRUE(w.ads().Showing().has_value());
    w.ads().Close();  // before the countdown has paid
    w.Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(MediationManager::IsShowingAds);
    // Once paid, closing it reports nothing more.
    w.StepSeconds(1.0);
    GameService::Instance().ShowAdRewarded([&](bool ok) { results.push_back(ok); });
    // Long enough for the ad to pay, so the close that follows must not add a third answer.
    w.StepSeconds(6.0);
    w.ads().Close();
    w.Step(2);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(GameServiceTest, AnAdRefusedAtShowTimeStillAnswers) {
    MediationManager& m = Ads();
    std::vector<bool> inter;
    // The pacing refuses the show itself (the gateway's own check was passed or skipped).
    engine::PlayerPrefs::SetInt("ads_interval", 600);
    // The delay starts again under the new interval of 600, so the manager refuses although an ad
    // is loaded.
    m.ResetAdInterDelay();
    // Goes straight to the manager, past the checks the service makes first.
    m.ShowInterstitials(false, [&](bool ok) { inter.push_back(ok); });
    EXPECT_EQ(inter, (std::vector<bool>{false}));
    EXPECT_FALSE(MediationManager::IsShowingAds);
}

TEST_F(GameServiceTest, AnAdAskedForBeforeTheMediationStartsStillAnswers) {
    MediationManager& bare = *MediationManager::Instance();  // not started: no format ready
    std::vector<bool> results;
    bare.ShowRewarded([&](bool ok) { results.push_back(ok); });
    bare.ShowInterstitials(false, [&](bool ok) { results.push_back(ok); });
    // Both callbacks must have run inside their calls, since the world is not stepped. The size
    // check also keeps the loop below from passing on an empty list.
    EXPECT_EQ(results.size(), 2u);
    for (const bool ok : results) {
        EXPECT_FALSE(ok);
    }
}

TEST(GameServiceLevelsTest, ParsesTheLevelsThatNeedAConnection) {
    // Spaces around a number are dropped, and an entry that is not a number is skipped without
    // losing those after it.
    EXPECT_EQ(GameService::ParseLevelRequireInternet("4,8, 11"), (std::vector<int>{4, 8, 11}));
    EXPECT_EQ(GameService::ParseLevelRequireInternet("4,x,8"), (std::vector<int>{4, 8}));
    // Built only now: parsing is a static function of its text, while the popup question depends
    // on the connection.
    testing_support::SdkWorld w;
    w.online = false;
    // The popup needs both conditions: a listed level and no connection. Level 9 fails the first,
    // and level 8 once online fails the second.
    EXPECT_TRUE(GameService::Instance().IsShowInternetPopup(8));
    EXPECT_FALSE(GameService::Instance().IsShowInternetPopup(9));
    w.online = true;
    EXPECT_FALSE(GameService::Instance().IsShowInternetPopup(8));
}

}  // namespace
