/*
 * Drives ad mediation through a simulated SDK world in which time moves when a test steps it. A
 * test puts its preferences or service settings in place, calls Started() for the shared
 * MediationManager, then steps the clock so loads, displays and retries can finish. Results are
 * read from the callback given to a show call, from static flags such as IsShowingAds, and from
 * the event names the world records per service. Show calls answer through their callback even
 * when refused, which several tests rely on.
 */
#include "game/QuenloSDK/Scripts/MediationManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/Banner.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/Interstitials.h"
#include "game/QuenloSDK/Scripts/Mrec.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/Rewarded.h"
#include "game/support/SdkWorld.h"

namespace {

using QuenloSDK::MediationManager;

class MediationManagerTest : public ::testing::Test {
protected:
    // Init() is followed by two frames before the manager is handed out. Preferences and settings
    // that must count from the start are therefore written before this call.
    MediationManager& Started() {
        MediationManager* made = MediationManager::Instance();
        made->Init();
        w.Step(2);
        return *made;
    }
    // The match is on the whole name, so counting "af_inters_displayed" does not pick up
    // "af_inters_displayed_20_times". Each comparison adds 0 or 1.
    int Count(const std::string& service, const std::string& name) const {
        int n = 0;
        for (const auto& e : w.EventNames(service)) {
            n += e == name;
        }
        return n;
    }
    // GoogleTest builds a new fixture for each test, so the world is already constructed when a
    // test body begins.
    testing_support::SdkWorld w;
};

TEST_F(MediationManagerTest, StartsTheFormatsWithTheConsentAnswerAndTheProfileId) {
    MediationManager& m = Started();
    EXPECT_TRUE(MediationManager::IsInitialize);
    EXPECT_TRUE(m.interstitials()->isInit());
    EXPECT_TRUE(m.rewarded()->isInit());
    EXPECT_TRUE(m.mrec()->isInit());
    EXPECT_FALSE(w.ads().hasUserConsent());  // nobody agreed
    EXPECT_EQ(w.ads().userId(), "default");
    EXPECT_NE(w.ads().userId(), "USER_ID");
}

TEST_F(MediationManagerTest, FailedLoadsWaitLongerEachTimeUpToAMinute) {
    // The delay doubles per attempt and stops growing at the sixth: attempt 3 gives 8, attempt 6
    // gives 64, and so do 7 and 8. Attempts count from 1, hence the index attempt - 1.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) {
        EXPECT_FLOAT_EQ(QuenloSDK::Interstitials::RetryDelay(attempt), expected[attempt - 1]);
    }
    w.settings.adsFailLoads = true;
    w.settings.adsLoadSeconds = 0.1;
    // The services are made again so that they pick up the two settings above; this has to come
    // before Started() begins the first load.
    w.MakeServices();
    MediationManager& m = Started();
    // The first load fails after 0.1 s, so 0.2 s is enough to see the count reach 1.
    w.StepSeconds(0.2, 0.1);
    EXPECT_EQ(m.interstitials()->retryAttempt(), 1);
    w.StepSeconds(1.7, 0.1);  // the retry waits 2 s, then loads for 0.1 s
    EXPECT_EQ(m.interstitials()->retryAttempt(), 1);
    // The clock is now at about 2.5 s. The retry began near 2.1 s and failed near 2.2 s, which
    // makes the count 2.
    w.StepSeconds(0.6, 0.1);
    EXPECT_EQ(m.interstitials()->retryAttempt(), 2);
    // Loads succeed from here on, but the wait already begun still runs: about 2.2 + 4 + 0.1 = 6.3
    // s. At 6.0 s nothing is ready, at 7.1 s the ad is, and success puts the count back to 0.
    w.ads().SetFailLoads(false);
    w.StepSeconds(3.5, 0.1);  // the next wait is 4 s
    EXPECT_FALSE(m.IsInterstitialReady());
    w.StepSeconds(1.1, 0.1);
    EXPECT_EQ(m.interstitials()->retryAttempt(), 0);
    EXPECT_TRUE(m.IsInterstitialReady());
    EXPECT_GE(Count("attribution", "af_inters_api_called"), 1);
}

TEST_F(MediationManagerTest, InterstitialsArePacedOnScaledTime) {
    engine::PlayerPrefs::SetInt("ads_interval", 60);
    MediationManager& m = Started();
    w.StepSeconds(1.0);
    ASSERT_TRUE(m.IsInterstitialReady());
    EXPECT_TRUE(m.IsInterstitialDelay(false));
    // Passing true skips the pacing that holds back the same request made with false.
    EXPECT_FALSE(m.IsInterstitialDelay(true));
    // An optional tells a callback that never ran (empty) from one that answered false.
    std::optional<bool> result;
    m.ShowInterstitials(false, [&](bool ok) { result = ok; });
    EXPECT_EQ(result, std::optional<bool>(false));  // refused for pacing: still answered
    result.reset();
    EXPECT_TRUE(w.world.Logged("Interstitial threshold not reacherd"));
    engine::Time::SetTimeScale(0.0f);
    // 70 s of steps exceed the 60 s interval, so the delay could only still hold if it is measured
    // on the scaled clock, which stands still here.
    w.StepSeconds(70.0, 0.1);
    EXPECT_TRUE(m.IsInterstitialDelay(false));  // paused time does not count
    engine::Time::SetTimeScale(1.0f);
    w.StepSeconds(60.0, 0.1);
    EXPECT_FALSE(m.IsInterstitialDelay(false));
    m.ShowInterstitials(false, [&](bool ok) { result = ok; });
    EXPECT_TRUE(MediationManager::IsShowingAds);
    w.StepSeconds(5.0, 0.1);  // nobody closes it: it closes by itself
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_FALSE(MediationManager::IsShowingAds);
    EXPECT_TRUE(m.IsInterstitialDelay(false));  // closed: the delay starts again
    // Two shows were requested but one was refused for pacing, so each of these events appears
    // once.
    EXPECT_EQ(Count("attribution", "af_inters_ad_eligible"), 1);
    EXPECT_EQ(Count("attribution", "af_inters_displayed_1_times"), 1);
}

TEST_F(MediationManagerTest, TheDisplayedCountEventsStopAfterTwenty) {
    // Starting the stored count at 19 makes the first display the 20th, which still sends its
    // numbered event, and the second the 21st, which does not. The plain event is sent for both.
    QuenloSDK::QN_Data::SetAttributionInterDisplayedTime(19);
    engine::PlayerPrefs::SetInt("ads_interval", 0);
    MediationManager& m = Started();
    for (int i = 0; i < 2; ++i) {
        // One second lets the next ad load; the five after the show let it close by itself before
        // the next pass.
        w.StepSeconds(1.0);
        m.ShowInterstitials(true, nullptr);
        w.StepSeconds(5.0, 0.1);
    }
    EXPECT_EQ(QuenloSDK::QN_Data::AttributionInterDisplayedTime(), 21);
    EXPECT_EQ(Count("attribution", "af_inters_displayed_20_times"), 1);
    EXPECT_EQ(Count("attribution", "af_inters_displayed_21_times"), 0);
    EXPECT_EQ(Count("attribution", "af_inters_displayed"), 2);
}

TEST_F(MediationManagerTest, RevenueWaitsForAnalyticsAndAlwaysReachesAttribution) {
    // The analytics provider does not answer yet.
    w.settings.analyticsDependencyStatus = "unavailable";
    w.MakeServices();
    engine::PlayerPrefs::SetInt("ads_interval", 0);
    MediationManager& m = Started();
    w.StepSeconds(1.0);
    m.ShowInterstitials(true, nullptr);
    // Nothing has been stepped since the show: attribution has its revenue event at once, while
    // the analytics impression is held in the queue.
    EXPECT_EQ(m.queuedImpressions(), 1u);
    EXPECT_EQ(Count("attribution", "ad_revenue"), 1);
    EXPECT_EQ(Count("analytics", "ad_impression"), 0);
    // Readiness as the cloud bridge raises it.
    QuenloSDK::CloudServicesManager::IsReady = true;
    QuenloSDK::CloudServicesManager::onCloudServicesReady.Raise();
    EXPECT_EQ(m.queuedImpressions(), 0u);
    EXPECT_EQ(Count("analytics", "ad_impression"), 1);
    for (const auto& e : w.Events()) {
        if (e["event"] == "ad_impression") {
            EXPECT_EQ(e["params"]["ad_platform"], "HouseAds");
            EXPECT_EQ(e["params"]["ad_format"], "INTER");
            EXPECT_EQ(e["params"]["currency"], "USD");
        }
    }
}

TEST_F(MediationManagerTest, RewardedPaysOnlyOnceEarned) {
    MediationManager& m = Started();
    w.StepSeconds(1.0);
    ASSERT_TRUE(m.IsRewardedAvailable());
    // A list keeps every answer in order, so a callback that ran twice would show up as an extra
    // entry.
    std::vector<bool> results;
    m.ShowRewarded([&](bool ok) { results.push_back(ok); });
    w.StepSeconds(5.3, 0.1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_FALSE(MediationManager::IsShowingAds);
    m.ShowRewarded([&](bool ok) { results.push_back(ok); });  // still loading the next one
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(w.world.Logged("Rewarded Ad not ready"));
}

TEST_F(MediationManagerTest, ARewardedAdClosedEarlyOrNotSetUpStillAnswersOnce) {
    MediationManager& m = Started();
    w.StepSeconds(1.0);
    ASSERT_TRUE(m.IsRewardedAvailable());
    w.ads().SetPlayerCanClose(true);
    std::vector<bool> results;
    m.ShowRewarded([&](bool ok) { results.push_back(ok); });
    // Half a second is short of the reward, so the close below must answer false.
    w.StepSeconds(0.5, 0.1);
    ASSERT_TRUE(w.ads().Showing().has_value());
    w.ads().Close();  // before the reward
    w.StepSeconds(1.0, 0.1);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_FALSE(MediationManager::IsShowingAds);

    // Watched to its reward, then closed: one answer, true.
    w.StepSeconds(1.0);
    ASSERT_TRUE(m.IsRewardedAvailable());
    m.ShowRewarded([&](bool ok) { results.push_back(ok); });
    w.StepSeconds(6.0, 0.1);
    // The reward has been earned by now; closing afterwards must not add a second answer.
    w.ads().Close();
    w.StepSeconds(0.5, 0.1);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));

    // A format that was never set up refuses at once.
    QuenloSDK::Rewarded& unset =
        engine::GameObject::Create("Unset").AddComponent<QuenloSDK::Rewarded>();
    // This component was added directly and not by the manager, and its refusal arrives without a
    // single frame being stepped.
    unset.ShowRewarded([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
}

TEST_F(MediationManagerTest, BannerAndMrecKeepTheScreensWish) {
    MediationManager& m = Started();
    m.InitBanner();
    w.StepSeconds(1.0);
    EXPECT_TRUE(m.banner()->visible());
    m.HideBanner();
    EXPECT_FALSE(m.banner()->visible());
    // IsShow() holds what the screen asked for and visible() what is displayed. Hiding changes
    // only the second, which is how ResumeBanner() knows to bring the banner back.
    EXPECT_TRUE(m.banner()->IsShow());
    m.ResumeBanner();
    EXPECT_TRUE(m.banner()->visible());

    InternetPopup::Show();
    // With the internet popup up, the request is remembered but nothing is displayed until
    // ResumeMrec() is called after the popup has gone.
    m.ShowMrec(true);
    EXPECT_FALSE(m.mrec()->visible());
    EXPECT_TRUE(m.mrec()->IsShow());
    InternetPopup::Hide();
    m.ResumeMrec();
    EXPECT_TRUE(m.mrec()->visible());
}

TEST_F(MediationManagerTest, RemovingAdsHidesTheBannerOnScreen) {
    MediationManager& m = Started();
    m.InitBanner();
    w.StepSeconds(1.0);
    m.ShowMrec(true);
    ASSERT_TRUE(m.banner()->visible());
    UserInfo::Instance().SetRemoveAds(true);
    // No frame is stepped after the purchase flag changes, so both views must go at once. Later
    // show and resume calls must not bring the banner back.
    EXPECT_FALSE(m.banner()->visible());
    EXPECT_FALSE(m.mrec()->visible());
    m.ShowBanner(true);
    m.ResumeBanner();
    EXPECT_FALSE(m.banner()->visible());
    EXPECT_TRUE(w.ads().VisibleViews().empty());
}

TEST_F(MediationManagerTest, AReturnFromTheBackgroundShowsAnInterstitialOnlyWhenDue) {
    engine::PlayerPrefs::SetInt("resume_ads", 1);
    MediationManager& m = Started();
    UserInfo::Instance().firstPlay = true;
    w.StepSeconds(1.0);
    // Focus is lost and regained with no frame between; the second that follows gives an
    // interstitial time to appear but is too short for it to close by itself.
    const auto goAndComeBack = [&] {
        w.world.engine().SendApplicationFocus(false);
        w.world.engine().SendApplicationFocus(true);
        w.StepSeconds(1.0);
    };
    goAndComeBack();  // the first return after start shows nothing
    EXPECT_FALSE(MediationManager::IsShowingAds);
    w.ads().Click();  // a banner click (nothing showing full screen: no-op) ...
    MediationManager::IsSkipResumeAds = true;  // ... as the banner's click handler sets
    goAndComeBack();
    EXPECT_FALSE(MediationManager::IsShowingAds);
    // The skip flag covers one return only: the previous one used it up, so this one shows the ad.
    goAndComeBack();
    EXPECT_TRUE(MediationManager::IsShowingAds);
    (void)m;
}

}  // namespace
