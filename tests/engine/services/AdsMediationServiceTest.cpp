/*
 * Drives the local ad service through its whole life with a clock that moves only when Update() is
 * called. A test sets callbacks, initialises, asks for an ad and then passes seconds by hand. A
 * Recorder turns the callbacks into a list of words, so that both the events and their order can
 * be compared. The timings come from one shared Settings(), and the numbers given to Update() are
 * chosen to fall just before or after them.
 */
#include "engine/services/AdsMediationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::services::AdFormat;
using engine::services::LocalAdsMediation;

struct Recorder {
    std::vector<std::string> calls;
    // The lambdas keep a pointer to this Recorder, so it must stay alive and in place for as long
    // as the service can call them. Each call adds one word; only revenue also tells the format.
    engine::services::AdCallbacks Callbacks() {
        engine::services::AdCallbacks c;
        c.onLoaded = [this](const auto&) { calls.push_back("loaded"); };
        c.onLoadFailed = [this](const auto&, const auto&) { calls.push_back("load failed"); };
        c.onDisplayed = [this](const auto&) { calls.push_back("displayed"); };
        c.onDisplayFailed = [this](const auto&, const auto&) { calls.push_back("display failed"); };
        c.onHidden = [this](const auto&) { calls.push_back("hidden"); };
        c.onRewardReceived = [this](const auto&) { calls.push_back("reward"); };
        c.onRevenuePaid = [this](const auto& info) { calls.push_back("revenue " + info.format); };
        c.onClicked = [this](const auto&) { calls.push_back("clicked"); };
        return c;
    }
};

engine::services::ServiceSettings Settings() {
    engine::services::ServiceSettings s;
    s.adsLoadSeconds = 1.0;
    s.adsInterstitialCloseDelay = 3.0;
    s.adsRewardedSeconds = 5.0;
    s.adsAutoCloseSeconds = 4.0;
    return s;
}

TEST(AdsMediationServiceTest, InitialisesOnTheNextUpdateForEveryWaiter) {
    LocalAdsMediation ads(Settings());
    int told = 0;
    // Initialize() only queues its callback. The next Update() runs all that wait, even when it
    // passes no time.
    ads.Initialize([&] { ++told; });
    ads.Initialize([&] { ++told; });
    EXPECT_FALSE(ads.IsInitialized());
    ads.Update(0.0);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(told, 2);
}

TEST(AdsMediationServiceTest, InterstitialLoadsShowsAndClosesAfterItsDelay) {
    LocalAdsMediation ads(Settings());
    // With a player there to close it, the interstitial waits for Close() instead of going away by
    // itself.
    ads.SetPlayerCanClose(true);
    Recorder r;
    ads.SetCallbacks(AdFormat::Interstitial, r.Callbacks());
    ads.Initialize({});
    // Loading may be asked for before initialisation is done: the first Update() finishes that,
    // and its time already counts for the load. 0.5 is short of the 1 second load time, 0.5 + 0.6
    // = 1.1 is past it.
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Update(0.5);
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));
    ads.Update(0.6);
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "inter"));
    ads.Show(AdFormat::Interstitial, "inter", "test");
    ASSERT_TRUE(ads.Showing().has_value());
    ads.Update(2.0);
    ads.Close();  // too early: ignored
    EXPECT_TRUE(ads.Showing().has_value());
    // 2.0 + 1.5 = 3.5 seconds on screen, past the close delay of 3, so the same call now works.
    ads.Update(1.5);
    EXPECT_TRUE(ads.CanClose());
    ads.Close();
    EXPECT_FALSE(ads.Showing().has_value());
    EXPECT_EQ(r.calls,
              (std::vector<std::string>{"loaded", "displayed", "revenue INTER", "hidden"}));
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "inter"));  // used up: load again
}

TEST(AdsMediationServiceTest, RewardedPaysAfterItsCountdownAndClosesByItself) {
    LocalAdsMediation ads(Settings());
    Recorder r;
    ads.SetCallbacks(AdFormat::Rewarded, r.Callbacks());
    ads.Initialize({});
    ads.Load(AdFormat::Rewarded, "rw");
    ads.Update(1.0);
    ads.Show(AdFormat::Rewarded, "rw", "test");
    // Four seconds equal adsAutoCloseSeconds, yet the ad stays open: a rewarded ad goes by its own
    // countdown of 5, and the last event is still the revenue from when it was shown.
    for (int i = 0; i < 4; ++i) {
        ads.Update(1.0);
    }
    EXPECT_EQ(r.calls.back(), "revenue REWARDED");
    ads.Update(1.0);  // five seconds: the reward, then (nobody to close it) the close
    EXPECT_EQ(r.calls, (std::vector<std::string>{"loaded", "displayed", "revenue REWARDED",
                                                 "reward", "hidden"}));
}

TEST(AdsMediationServiceTest, FailsLoadsOnPurposeAndRefusesShowsOfNothing) {
    auto settings = Settings();
    settings.adsFailLoads = true;
    LocalAdsMediation ads(settings);
    Recorder r;
    ads.SetCallbacks(AdFormat::Interstitial, r.Callbacks());
    ads.Initialize({});
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Update(1.0);
    // The failed load left nothing to show, so Show() reports a display failure through the
    // callbacks instead of staying silent.
    ads.Show(AdFormat::Interstitial, "inter", "test");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"load failed", "display failed"}));
    // A failure does not block the ad unit; the next Load() starts afresh and succeeds.
    ads.SetFailLoads(false);
    ads.Load(AdFormat::Interstitial, "inter");
    ads.Update(1.0);
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "inter"));
}

TEST(AdsMediationServiceTest, ViewsPayWhenShownWithTheirAd) {
    LocalAdsMediation ads(Settings());
    Recorder r;
    ads.SetCallbacks(AdFormat::Banner, r.Callbacks());
    ads.Initialize({});
    // Creating a view also starts loading its ad, so there is no Load() here.
    ads.CreateView(AdFormat::Banner, "banner", "BottomCenter");
    ads.ShowView(AdFormat::Banner, "banner");
    EXPECT_TRUE(ads.VisibleViews().empty());  // no ad yet
    // The earlier ShowView() is remembered: the banner appears as soon as its ad has loaded,
    // without a second call.
    ads.Update(1.0);
    EXPECT_EQ(ads.VisibleViews().size(), 1u);
    ads.HideView(AdFormat::Banner, "banner");
    EXPECT_TRUE(ads.VisibleViews().empty());
    // Showing the hidden banner again uses the ad it already has, so there is revenue twice but
    // "loaded" only once. Views do not report "displayed" or "hidden".
    ads.ShowView(AdFormat::Banner, "banner");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"loaded", "revenue BANNER", "revenue BANNER"}));
}

}  // namespace
