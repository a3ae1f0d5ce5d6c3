/*
 * Runs the no-internet popup in a simulated overlay world and checks when it is drawn, what it
 * does to the time scale and which sounds it plays. Connectivity is a pair of flags on the world's
 * SDK, which the tests flip before or between opening and closing. Some tests let the watchdog
 * drive the popup, others call it directly. The time scale is shared by the whole engine, so the
 * tests follow it across each open and close.
 */
#include "game/Scenes/NoInternetPopup/NoInternetPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/Scenes/TopScene/OverlayWorld.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetWatchdog.h"

namespace {

using overlay_test::OverlayWorld;

class NoInternetPopupTest : public ::testing::Test {
protected:
    NoInternetPopup& popup() { return *w.top().internetPopup; }
    // Reads the canvas rather than IsShowing because the two can differ: after a close that is
    // waiting to reopen without a watchdog, nothing is drawn but the popup still counts as
    // showing.
    bool Drawn() { return popup().canvas->enabled(); }
    int Count(const std::string& sound) const {
        int count = 0;
        for (const auto& played : w.sounds) {
            count += played == sound ? 1 : 0;
        }
        return count;
    }
    // The watchdog as the boot makes it: it checks on its first frame.
    InternetWatchdog& Watchdog() {
        // Call GoOffline before this helper when the first check should fail, because the two
        // steps below run that check with the flags as they stand.
        InternetWatchdog& dog = InternetWatchdog::Instance();
        w.sdk.Step(2);
        return dog;
    }
    void GoOffline() {
        w.sdk.reachable = false;
        w.sdk.online = false;
    }
    void GoOnline() {
        w.sdk.reachable = true;
        w.sdk.online = true;
    }

    OverlayWorld w;
};

TEST_F(NoInternetPopupTest, StartsHiddenAboveEveryLayer) {
    EXPECT_FALSE(popup().IsShowing());
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(popup().canvas->sortingOrder(), NoInternetPopup::kSortingOrder);
    EXPECT_FALSE(popup().container->activeSelf());
}

TEST_F(NoInternetPopupTest, TheWatchdogOpensItOfflineAndClosesItWhenTheNetworkIsBack) {
    GoOffline();
    InternetWatchdog& dog = Watchdog();
    EXPECT_TRUE(popup().IsShowing());
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(popup().container->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Count("show_popup"), 1);
    GoOnline();
    EXPECT_TRUE(dog.CheckNow());
    EXPECT_FALSE(popup().IsShowing());
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Count("hide_popup"), 1);
}

TEST_F(NoInternetPopupTest, ClosingWhileStillOfflineBringsItBackAfterASecond) {
    GoOffline();
    Watchdog();
    ASSERT_TRUE(Drawn());
    popup().OnClose();
    EXPECT_FALSE(Drawn());  // not reopened by the check the close makes
    EXPECT_FALSE(popup().IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The waits add up to 0.5 + 0.7 = 1.2 seconds, so they bracket the one-second delay: still
    // hidden at 0.5, back at 1.2.
    w.Seconds(0.5);
    EXPECT_FALSE(Drawn());
    w.Seconds(0.7);
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(popup().IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Count("show_popup"), 2);
    // Back online meanwhile: a close stays closed.
    GoOnline();
    popup().OnClose();
    // Longer than the one-second delay, so a reopen still pending would have shown by now.
    w.Seconds(1.5);
    EXPECT_FALSE(Drawn());
    EXPECT_FALSE(popup().IsShowing());
}

TEST_F(NoInternetPopupTest, WithoutAWatchdogTheProbeDecidesAndItCountsAsShowingMeanwhile) {
    w.sdk.online = false;
    popup().Open();
    popup().OnClose();
    EXPECT_FALSE(Drawn());
    EXPECT_TRUE(popup().IsShowing());  // lost: it comes back
    w.Seconds(1.2);
    EXPECT_TRUE(Drawn());
    w.sdk.online = true;
    popup().OnClose();
    w.Seconds(1.2);
    EXPECT_FALSE(Drawn());
    EXPECT_FALSE(popup().IsShowing());
}

TEST_F(NoInternetPopupTest, TheTimeScaleAfterAClose) {
    // With no popup below, closing sets the scale back to 1. Over the pause or tutorial popup it
    // stays at 0, and of these cases only the tutorial expects the check notification, once.
    const struct {
        const char* popupBelow;  // the navigation's current popup, or none
        float timeScale;
        bool postsCheck;
    } cases[] = {{nullptr, 1.0f, false},
                 {ScenePath::PausePopup, 0.0f, false},
                 {ScenePath::TutorialPopup, 0.0f, true}};
    int checks = 0;
    NotificationCenter::Instance().Add(
        NT::OnInternetCheckTS,
        NotificationCenter::UpdateDelegator::Bind(this, 1, [&] { ++checks; }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popupBelow ? c.popupBelow : "none");
        if (c.popupBelow != nullptr) {
            w.navigation().PopUp(c.popupBelow);
            w.Settle();
        }
        // Reset after the popup below has settled, so that only posts from the open and close that
        // follow are counted.
        checks = 0;
        popup().Open();
        popup().OnClose();
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(checks, c.postsCheck ? 1 : 0);
        if (c.popupBelow != nullptr) {
            w.navigation().Close();
            w.Settle();
        }
        // Two of the cases end at 0, so the scale is put back before the next case or test starts.
        engine::Time::SetTimeScale(1.0f);
    }
    // The delegate is identified by the same pair as in Add, this and 1, so the callback can be
    // empty. It has to go before the test returns because the added one captures the local counter
    // by reference.
    NotificationCenter::Instance().Remove(NT::OnInternetCheckTS,
                                          NotificationCenter::UpdateDelegator::Bind(this, 1, {}));
}

TEST_F(NoInternetPopupTest, OpeningTwiceOrClosingWhileHiddenDoesNothing) {
    popup().OnClose();
    EXPECT_TRUE(w.sounds.empty());
    popup().Open();
    popup().Open();
    EXPECT_EQ(Count("show_popup"), 1);
    popup().OnClose();
    popup().OnClose();
    EXPECT_EQ(Count("hide_popup"), 1);
}

}  // namespace
