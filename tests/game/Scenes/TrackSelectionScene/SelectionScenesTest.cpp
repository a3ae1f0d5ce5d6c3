// The mode and track selection screens: the challenge's unlock level, the track pages with
// their open, completed and locked levels, and the toasts of what is locked.
#include "game/Scenes/TrackSelectionScene/TrackSelectionScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "game/Scenes/ModeSelectionScene/IntroChallengePopup.h"
#include "game/Scenes/ModeSelectionScene/ModeSelectionScene.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/RaceFlowWorld.h"

namespace {

class SelectionScenesTest : public ::testing::Test {
protected:
    // Every test starts with the menu open and one bike owned.
    void SetUp() override {
        f.Open();
        f.GiveFirstBike();
    }
    // The screen is added on top of the stack and given a second to finish opening before its
    // controller is fetched. The name and the Screen type must belong together, or the cast gives
    // null. EXPECT is used because ASSERT returns without a value, which a function returning a
    // reference cannot do.
    template <class Screen>
    Screen& Add(const std::string& name) {
        f.nav().AddScreen(name);
        f.StepSeconds(1.0);
        auto* screen = dynamic_cast<Screen*>(f.nav().GetController(name));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The statuses of the page's shown tiles, and how many are shown.
    static std::vector<TrackStatus> Statuses(const TrackSelectionScene& screen) {
        std::vector<TrackStatus> statuses;
        // The list can hold empty or inactive entries, which are left out, so the result has one
        // status for each tile the player sees, in page order.
        for (const auto& tile : screen.list) {
            if (tile && tile->gameObject().activeSelf()) {
                statuses.push_back(tile->status());
            }
        }
        return statuses;
    }
    game_test::RaceFlowWorld f;
};

TEST_F(SelectionScenesTest, TheChallengeOpensAtItsUnlockLevel) {
    auto& modes = Add<ModeSelectionScene>(ScenePath::ModeSelectionScene);
    // Read from the sheet, so the test follows the data when the unlock level changes.
    const int unlock = f.sheets().UnlockChallenge();
    UserInfo::Instance().level = unlock - 1;
    modes.goChallengeButton->onClick.Invoke();
    EXPECT_EQ(f.toasts, (std::vector<std::string>{ModeSelectionScene::kChallengeLocked}));
    EXPECT_FALSE(GameService::Instance().levelSelected.has_value());
    // The level equal to the limit already opens the challenge; one below it, tried above, does
    // not.
    UserInfo::Instance().level = unlock;
    modes.goChallengeButton->onClick.Invoke();
    f.StepSeconds(1.0);
    // Still the one toast from the locked press: the second press raised none.
    EXPECT_EQ(f.toasts.size(), 1u);
    ASSERT_TRUE(GameService::Instance().levelSelected.has_value());
    EXPECT_GE(GameService::Instance().levelSelected->LevelIndex, 15);
    EXPECT_TRUE(f.nav().IsCurrentScreen(ScenePath::GameScene));
}

TEST_F(SelectionScenesTest, TheChallengeIntroPopupClosesOrStartsTheChallenge) {
    f.nav().PopUp(ScenePath::IntroChallengePopup);
    f.StepSeconds(1.0);
    auto* intro =
        dynamic_cast<IntroChallengePopup*>(f.nav().GetController(ScenePath::IntroChallengePopup));
    ASSERT_NE(intro, nullptr);
    intro->closeButton->onClick.Invoke();
    f.StepSeconds(1.0);
    EXPECT_FALSE(f.nav().IsCurrentPopup(ScenePath::IntroChallengePopup));
    EXPECT_FALSE(GameService::Instance().levelSelected.has_value());
    // Its race button does not ask for the unlock level: the popup only shows once it is open.
    UserInfo::Instance().level = 1;
    f.nav().PopUp(ScenePath::IntroChallengePopup);
    f.StepSeconds(1.0);
    // The pointer from the first opening is used again, so this relies on the popup keeping the
    // same controller when it is reopened.
    intro->challengeButton->onClick.Invoke();
    f.StepSeconds(1.0);
    EXPECT_FALSE(f.nav().IsCurrentPopup(ScenePath::IntroChallengePopup));
    ASSERT_TRUE(GameService::Instance().levelSelected.has_value());
    EXPECT_TRUE(f.nav().IsCurrentScreen(ScenePath::GameScene));
}

TEST_F(SelectionScenesTest, TheCampaignButtonLeadsToTheTrackPageOfTheCurrentLevel) {
    auto& modes = Add<ModeSelectionScene>(ScenePath::ModeSelectionScene);
    // A page holds eight levels and levels count from 1, so season 2 runs from 9 to 16. At level
    // 11, tiles 9 and 10 are completed, 11 is open and 12 to 16 are locked.
    UserInfo::Instance().level = 11;  // the third level of season 2
    modes.goCampaignButton->onClick.Invoke();
    f.StepSeconds(1.0);
    ASSERT_TRUE(f.nav().IsCurrentScreen(ScenePath::TrackSelectionScene));
    auto& tracks =
        *dynamic_cast<TrackSelectionScene*>(f.nav().GetController(ScenePath::TrackSelectionScene));
    EXPECT_EQ(tracks.curSession(), 2);
    using S = TrackStatus;
    EXPECT_EQ(Statuses(tracks), (std::vector<S>{S::Completed, S::Completed, S::Unlocked, S::Locked,
                                                S::Locked, S::Locked, S::Locked, S::Locked}));
    EXPECT_EQ(tracks.sessionNameLabel->text(), "Street League");
    // Season 2 has a page on either side, so both arrows can be used.
    EXPECT_TRUE(tracks.btnPrevious->interactable());
    EXPECT_TRUE(tracks.btnNext->interactable());
    EXPECT_TRUE(tracks.list.back()->notify->activeSelf());
    EXPECT_FALSE(tracks.list.front()->notify->activeSelf());
}

TEST_F(SelectionScenesTest, TheFirstLevelIsOpenAndEveryOtherLocked) {
    UserInfo::Instance().level = 1;
    auto& tracks = Add<TrackSelectionScene>(ScenePath::TrackSelectionScene);
    using S = TrackStatus;
    EXPECT_EQ(Statuses(tracks), (std::vector<S>{S::Unlocked, S::Locked, S::Locked, S::Locked,
                                                S::Locked, S::Locked, S::Locked, S::Locked}));
    // The first season has no page before it.
    EXPECT_FALSE(tracks.btnPrevious->interactable());
    // The open tile's border pulses; the others' are hidden.
    EXPECT_TRUE(tracks.list[0]->activeBorder->activeSelf());
    EXPECT_TRUE(
        engine::Tween::IsTweening(*tracks.list[0]->activeBorder->GetComponent<engine::Image>()));
    EXPECT_FALSE(tracks.list[1]->activeBorder->activeSelf());
    // A locked tile answers with a toast and nothing starts.
    tracks.list[3]->OnClick();
    EXPECT_EQ(f.toasts, (std::vector<std::string>{TrackSelectionScene::kLevelLocked}));
    EXPECT_FALSE(GameService::Instance().levelSelected.has_value());
    // The last page and back.
    for (int i = 0; i < 10; ++i) {
        tracks.OnNext();
        if (!tracks.btnNext->interactable()) {
            break;
        }
    }
    EXPECT_EQ(tracks.curSession(), f.sheets().MaxSeason());
    EXPECT_EQ(Statuses(tracks).front(), S::Locked);
    // The open tile starts the campaign race on its level.
    tracks.OnPrevious();
    // Goes back until the previous arrow switches off, which is the first page, so that list[0] is
    // the open tile again.
    while (tracks.btnPrevious->interactable()) {
        tracks.OnPrevious();
    }
    tracks.list[0]->OnClick();
    f.StepSeconds(1.0);
    ASSERT_TRUE(GameService::Instance().levelSelected.has_value());
    // The player's level counts from 1 but LevelIndex from 0, so level 1 starts index 0.
    EXPECT_EQ(GameService::Instance().levelSelected->LevelIndex, 0);
    EXPECT_TRUE(f.nav().IsCurrentScreen(ScenePath::GameScene));
}

TEST_F(SelectionScenesTest, PastTheLastLevelThePageIsTheFirstSeasonAllCompleted) {
    // One past the last level means the campaign is finished: no level is current, so the selected
    // level is null and the page falls back to season 1.
    UserInfo::Instance().level = f.sheets().MaxLevel() + 1;
    auto& tracks = Add<TrackSelectionScene>(ScenePath::TrackSelectionScene);
    EXPECT_EQ(tracks.curSession(), 1);
    EXPECT_EQ(tracks.currentSelectedLevel, nullptr);
    for (const TrackStatus status : Statuses(tracks)) {
        EXPECT_EQ(status, TrackStatus::Completed);
    }
}

TEST_F(SelectionScenesTest, ATileShowsItsPowerRequirementInTheColourOfTheCurrentBike) {
    auto& tracks = Add<TrackSelectionScene>(ScenePath::TrackSelectionScene);
    TrackItem& tile = *tracks.list[0];
    // A copy of the sheet's row, because the loop changes RequirePower and must not alter the
    // shared data that other code reads.
    auto level = std::make_shared<Data::Model::Level>(*f.sheets().GetLevel(0));
    struct Case {
        int require, power;
        bool shown;
        engine::Color colour;
    };
    // The limit counts as enough: 119 against 120 is short, 120 against 120 is not. A requirement
    // of 0 hides the label, so its colour is not checked.
    for (const Case c : {Case{120, 119, true, TrackItem::kPowerShort},
                         Case{120, 120, true, TrackItem::kPowerEnough},
                         Case{0, 50, false, TrackItem::kPowerEnough}}) {
        SCOPED_TRACE(c.require);
        level->RequirePower = c.require;
        tile.SetData(level, TrackStatus::Unlocked, c.power, false);
        // It is the text's parent that is switched on or off, so whatever else sits beside the
        // number goes with it.
        EXPECT_EQ(tile.powerReqText->transform().parent()->gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tile.powerReqText->text(), std::to_string(c.require));
            EXPECT_EQ(tile.powerReqText->color(), c.colour);
        }
    }
    EXPECT_EQ(tile.rewardText->text(), std::to_string(level->Top1));
    EXPECT_FALSE(tile.lockedImage->gameObject().activeSelf());
    // The same tile is filled a second time, so SetData has to switch the lock on over what the
    // unlocked state left behind.
    tile.SetData(level, TrackStatus::Locked, 0, false);
    EXPECT_TRUE(tile.lockedImage->gameObject().activeSelf());
    EXPECT_TRUE(tile.lockedIcon->activeSelf());
}

}  // namespace
