/*
 * Checks the top bar's title, which buttons it shows, and where they lead. The bar is built on a
 * canvas of its own beside an OverlayWorld, so its buttons act on that world's navigation while
 * the tests find them by their path under the canvas. Init sets the title and picks the buttons
 * from the current screen stack, so it is called again after the stack changes. Sounds gather in
 * one list over a test, so later checks include the earlier presses.
 */
#include "game/Scenes/TopScene/UpBarParent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scenes/TopScene/OverlayWorld.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using overlay_test::OverlayWorld;

class UpBarParentTest : public ::testing::Test {
protected:
    UpBarParentTest() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        bar = &UpBarParent::Build(canvas, "Scene");
        root = &canvas;
    }
    // Presses the bar's button at the path under the canvas, as a player would.
    void Press(const std::string& path) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after a bad path still run and may fail as well.
        engine::Transform* found = root->transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        auto* button = found->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
        w.Settle();
    }
    // A path that leads to nothing counts as not shown, just like an inactive object. Only the
    // object's own active flag is read, not those of its parents.
    bool Shown(const std::string& path) {
        const engine::Transform* found = root->transform().Find(path);
        return found != nullptr && found->gameObject().activeSelf();
    }
    std::string Title() { return bar->sceneTitleLabel->text(); }

    OverlayWorld w;
    UpBarParent* bar = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(UpBarParentTest, TheTitleIsUpperCaseAndOnlyAMissingOneFallsBack) {
    bar->Init("Select Mode");
    EXPECT_EQ(Title(), "SELECT MODE");
    // An empty string is a title in its own right; only a call with no argument falls back to the
    // name given to Build.
    bar->Init(std::string());
    EXPECT_EQ(Title(), "");
    bar->Init();
    EXPECT_EQ(Title(), "Scene");
    // SetTitle keeps the text as it is, while Init turns it into upper case.
    bar->SetTitle("Garage");
    EXPECT_EQ(Title(), "Garage");
}

TEST_F(UpBarParentTest, TheButtonsFollowTheStackAndTheHomeScreen) {
    bar->Init("Home");  // the home screen alone on its stack
    EXPECT_FALSE(Shown("UpBar/Back"));
    EXPECT_TRUE(Shown("UpBar/Logo"));
    EXPECT_TRUE(Shown("UpBar/Setting"));
    EXPECT_FALSE(Shown("UpBar/Home"));
    w.navigation().AddScreen(ScenePath::ModeSelectionScene);
    w.Settle();
    bar->Init("Select Mode");
    EXPECT_TRUE(Shown("UpBar/Back"));
    EXPECT_FALSE(Shown("UpBar/Logo"));
    EXPECT_FALSE(Shown("UpBar/Setting"));
    EXPECT_TRUE(Shown("UpBar/Home"));
}

TEST_F(UpBarParentTest, BackAndHomeGoThroughTheInterstitialThenLeave) {
    // No interstitial can show (none loaded): the buttons go on all the same.
    w.navigation().AddScreen(ScenePath::ModeSelectionScene);
    w.navigation().AddScreen(ScenePath::TrackSelectionScene);
    w.Settle();
    // The stack is home, mode selection, track selection, so Back must take off just the top one.
    Press("UpBar/Back");
    EXPECT_TRUE(w.navigation().IsCurrentScreen(ScenePath::ModeSelectionScene));
    EXPECT_EQ(w.sounds, (std::vector<std::string>{"switch_back"}));
    // Put back so that Home has two screens to leave; with one, it could not be told from Back.
    w.navigation().AddScreen(ScenePath::TrackSelectionScene);
    w.Settle();
    // With the ads removed the interstitial step answers at once.
    UserInfo::Instance().RemoveAds = true;
    Press("UpBar/Home");
    EXPECT_TRUE(w.navigation().IsCurrentScreen(ScenePath::HomeScene));
    EXPECT_EQ(w.sounds, (std::vector<std::string>{"switch_back", "switch_back"}));
}

TEST_F(UpBarParentTest, CashSettingsAndRatingOpenTheirPopups) {
    const struct {
        const char* button;
        const char* popup;
    } cases[] = {{"UpBar/Cash", ScenePath::NotEnoughCashPopup},
                 {"UpBar/Setting", ScenePath::SettingsPopup},
                 {"UpBar/Rating", ScenePath::RatingPopup}};
    for (const auto& c : cases) {
        Press(c.button);
        EXPECT_TRUE(w.navigation().IsCurrentPopup(c.popup)) << c.button;
        // Closed before the next press, so that each pass starts with no popup open and the check
        // sees the one it opened.
        w.navigation().Close();
        w.Settle();
    }
    // The cash popup plays its own "show_popup" as it opens, after the button's.
    EXPECT_EQ(w.sounds,
              (std::vector<std::string>{"show_popup", "show_popup", "show_popup", "show_popup"}));
}

}  // namespace
