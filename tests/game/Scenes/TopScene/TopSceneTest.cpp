/*
 * Checks the top overlay's toasts and no-internet popup in an OverlayWorld, where time moves only
 * when a test steps it. Texts go in through Notify or GameService::Toast and wait in a queue whose
 * front is the one on screen; it leaves the queue when its toast ends. The waits are chosen around
 * the toast's 1.5 s life and the start of its fade at 1.125 s, so a change to either means working
 * them out again.
 */
#include "game/Scenes/TopScene/TopScene.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Scenes/TopScene/OverlayWorld.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"

namespace {

using overlay_test::OverlayWorld;

class TopSceneTest : public ::testing::Test {
protected:
    std::string OnScreen() { return w.top().lbNotify->text(); }
    bool ToastShown() { return w.top().objNotify->gameObject().activeSelf(); }
    float ToastY() { return w.top().objNotify->transform().localPosition().y; }
    std::deque<std::string> Queue() { return w.top().Queue(); }

    OverlayWorld w;
};

TEST_F(TopSceneTest, TheOverlayStandsAboveEveryScreenWithItsToastHidden) {
    TopScene& top = w.top();
    EXPECT_EQ(w.navigation().Menu(), w.navigation().GetRoot("TopScene"));
    const auto* canvas =
        w.navigation().GetRoot("TopScene")->GetComponentInChildren<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), TopScene::kSortingOrder);
    EXPECT_FALSE(ToastShown());
    EXPECT_TRUE(top.Queue().empty());
    // The overlay's popup is the services' no-internet popup.
    EXPECT_FALSE(top.IsInternetPopupEnable());
    // Raised through the static service call and then read and hidden through the overlay, which
    // shows that both act on the same popup.
    InternetPopup::Show();
    EXPECT_TRUE(top.IsInternetPopupEnable());
    top.HideInternetPopup();
    EXPECT_FALSE(top.IsInternetPopupEnable());
}

TEST_F(TopSceneTest, ATextRaisedThreeTimesShowsOnceAndTheToastRisesThenGoes) {
    // The repeats come at 0.3 s and 0.6 s, while the text is still up. They must not restart the
    // toast either: one restarted at 0.6 s would last until 2.1 s and still show at the 1.7 s
    // check below.
    for (int i = 0; i < 3; ++i) {
        w.top().Notify("No ads available");
        w.Seconds(0.3);
    }
    EXPECT_EQ(Queue(), (std::deque<std::string>{"No ads available"}));
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(OnScreen(), "No ads available");
    EXPECT_GT(ToastY(), TopScene::kToastStartY);
    EXPECT_LE(ToastY(), TopScene::kToastStartY + TopScene::kToastRise);
    w.Seconds(0.8);  // past the toast's 1.5 s
    EXPECT_FALSE(ToastShown());
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(TopSceneTest, TwoTextsFollowOneAnotherEachFromTheStart) {
    w.top().Notify("first");
    w.top().Notify("second");
    EXPECT_EQ(Queue(), (std::deque<std::string>{"first", "second"}));
    // 1.3 s falls between the start of the fade and the end of the toast, so the first text is
    // still up but already partly clear.
    w.Seconds(1.3);
    EXPECT_EQ(OnScreen(), "first");
    EXPECT_LT(w.top().objNotify->alpha(), 1.0f);  // fading from 1.125 s
    w.Seconds(0.3);
    EXPECT_EQ(OnScreen(), "second");
    // At 1.6 s the second toast is only about 0.1 s old, so it has barely risen; the tolerance of
    // 5 allows for that. Position and alpha must both have been reset.
    EXPECT_NEAR(ToastY(), TopScene::kToastStartY, 5.0f);
    EXPECT_EQ(w.top().objNotify->alpha(), 1.0f);
    w.Seconds(1.6);
    EXPECT_FALSE(ToastShown());
    EXPECT_TRUE(Queue().empty());
}

TEST_F(TopSceneTest, TheTextOnScreenIsIgnoredWhileItShowsAndShownAgainAfter) {
    w.top().Notify("Ads not available!");
    w.Seconds(0.5);
    w.top().Notify("Ads not available!");
    EXPECT_EQ(Queue().size(), 1u);
    w.Seconds(1.2);
    EXPECT_FALSE(ToastShown());
    w.top().Notify("Ads not available!");
    w.Seconds(0.1);
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(OnScreen(), "Ads not available!");
}

TEST_F(TopSceneTest, TheGameFlowServicesToastsAreTheOverlays) {
    GameService::Toast("You already own this item");
    EXPECT_EQ(Queue(), (std::deque<std::string>{"You already own this item"}));
}

}  // namespace
