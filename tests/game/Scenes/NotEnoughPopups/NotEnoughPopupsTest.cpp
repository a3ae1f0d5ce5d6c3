/*
 * Opens the not-enough-cash and not-enough-PR popups through the navigation of a garage world and
 * checks their labels, sounds and where their buttons lead. Each test builds its own world and
 * opens popups through one helper, which steps the world before handing back the controller.
 * Outcomes are read from the navigation, the shared user profile and what the world recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scenes/GarageScreensWorld.h"
#include "game/Scenes/NotEnoughCashPopup/NotEnoughCashPopup.h"
#include "game/Scenes/NotEnoughPRPopup/NotEnoughPRPopup.h"

namespace {

using garage_test::GarageWorld;

// T must be the controller type behind the given scene name, since the result of the cast is
// dereferenced straight away.
template <class T>
T& OpenPopup(GarageWorld& w, const char* name) {
    w.nav->PopUp(name);
    w.Step(30);
    EXPECT_TRUE(w.nav->IsCurrentPopup(name));
    return *dynamic_cast<T*>(w.nav->GetController(name));
}

TEST(NotEnoughCashPopupTest, ShowsTheAdRewardAndAFailedAdClosesItWithoutPaying) {
    GarageWorld w;
    auto& popup = OpenPopup<NotEnoughCashPopup>(w, ScenePath::NotEnoughCashPopup);
    EXPECT_EQ(popup.cashLb->text(), "300");
    EXPECT_EQ(w.Count("show_popup"), 1);
    // No ads service in this world: the rewarded ad fails.
    popup.OnAds();
    w.Step(30);
    EXPECT_FALSE(w.nav->IsCurrentPopup(ScenePath::NotEnoughCashPopup));
    // Paying the 300 shown on the label would have made this 10300.
    EXPECT_EQ(UserInfo::Instance().Cash(), 10000);
    EXPECT_TRUE(w.data.shownRewards.empty());
}

TEST(NotEnoughCashPopupTest, CloseHidesWithItsSound) {
    GarageWorld w;
    auto& popup = OpenPopup<NotEnoughCashPopup>(w, ScenePath::NotEnoughCashPopup);
    popup.OnClose();
    w.Step(30);
    EXPECT_FALSE(w.nav->IsCurrentPopup(ScenePath::NotEnoughCashPopup));
    EXPECT_EQ(w.Count("hide_popup"), 1);
}

TEST(NotEnoughPRPopupTest, ShowsBothFiguresFreshOnEveryOpen) {
    GarageWorld w;
    auto& popup = OpenPopup<NotEnoughPRPopup>(w, ScenePath::NotEnoughPRPopup);
    EXPECT_EQ(popup.currentPRLabel->text(), "100");
    EXPECT_EQ(popup.recommendPRLabel->text(), "110");
    popup.OnClose();
    w.Step(30);
    EXPECT_FALSE(popup.isPlayAnyway());
    // Both inputs change between the two opens, and the figures move from 100 and 110 to 106 and
    // 150, so labels filled in only on the first open would fail here.
    UserInfo::Instance().level = 2;
    UserInfo::Instance().CurrentBike()->TopSpeedLevel = 2;
    auto& again = OpenPopup<NotEnoughPRPopup>(w, ScenePath::NotEnoughPRPopup);
    EXPECT_EQ(again.currentPRLabel->text(), "106");
    EXPECT_EQ(again.recommendPRLabel->text(), "150");
}

TEST(NotEnoughPRPopupTest, PlayAnywayClosesAndPushesTheTrackSelection) {
    GarageWorld w;
    // The upgrade screen goes on first so that a push can be told from a replacement: track
    // selection becomes current while this one stays in a stack.
    w.nav->AddScreen(ScenePath::UpgradeScene);
    w.Step(40);
    auto& popup = OpenPopup<NotEnoughPRPopup>(w, ScenePath::NotEnoughPRPopup);
    popup.OnPlayAnyway();
    w.Step(60);
    EXPECT_TRUE(popup.isPlayAnyway());
    EXPECT_FALSE(w.nav->IsCurrentPopup(ScenePath::NotEnoughPRPopup));
    EXPECT_TRUE(w.nav->IsCurrentScreen(ScenePath::TrackSelectionScene));
    EXPECT_TRUE(w.nav->IsSceneInAnyStack(ScenePath::UpgradeScene));
    EXPECT_TRUE(w.data.world.Logged("Play Anyway"));
}

}  // namespace
