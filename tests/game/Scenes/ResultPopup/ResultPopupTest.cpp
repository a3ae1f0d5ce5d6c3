// The result popup over a finished race: the place as an ordinal, win or loss by mode, the
// place's reward and the needle's bonus, the standings list, and the way back to the menus for
// each mode with the challenge unlock, the daily-reward unlock and the season reward.
#include "game/Scenes/ResultPopup/ResultPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Scenes/ResultPopup/FullResultPopup.h"
#include "game/Scenes/ResultPopup/LeaderboardItem.h"
#include "game/Scenes/RewardPopup/RewardPopup.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/support/RaceEndWorld.h"

namespace {

using VOXA::ModeType;

TEST(ResultPopupOrdinalTest, EnglishOrdinalsIncludingTheTwentiesAndTheTeens) {
    // The suffix follows the last digit except when the last two digits are 11 to 13: 21 gives
    // "21st", but 11 and 111 give "11th" and "111th". The cases above 100 catch a check that
    // compares the whole number with 11 to 13 instead of its remainder by 100. Zero is a real
    // input, since the popup reports place 0 when it finds no player's racer.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0th"},   {1, "1st"},     {2, "2nd"},     {3, "3rd"},    {4, "4th"},   {7, "7th"},
        {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},  {22, "22nd"}, {23, "23rd"},
        {24, "24th"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const auto& [place, text] : cases) {
        EXPECT_EQ(ResultPopup::ConvertPosition(place), text) << place;
    }
}

class ResultPopupTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so racers and popups made through this
    // world belong to one test only.
    game_test::RaceEndWorld w;
};

TEST_F(ResultPopupTest, WinOrLossByModeThePlaceAndItsReward) {
    struct Case {
        ModeType mode;
        int place;
        bool win;
        int reward;
    };
    // Win and reward are separate rules. A campaign race is won down to third place, a knockout
    // only in first, yet second place in a knockout still pays its 300 as a loss. Places 4 and 7
    // both pay 100, so a place beyond the fourth takes the fourth's reward.
    const std::vector<Case> cases = {
        {ModeType::Campaign, 1, true, 500},  {ModeType::Campaign, 3, true, 200},
        {ModeType::Campaign, 4, false, 100}, {ModeType::Campaign, 7, false, 100},
        {ModeType::KnockOut, 1, true, 500},  {ModeType::KnockOut, 2, false, 300}};
    // One racer serves all cases and only its places change; its time of 65.25 s is the one that
    // timeText is checked against below.
    VOXA::Competitor& player = w.Racer("Player", true, 1, 65.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " place " +
                     std::to_string(c.place));
        // The mode and the places have to be set before OpenResult, because the checks read what
        // the popup worked out on opening. Position and FinalPosition get the same value, so the
        // case does not depend on which of the two is read.
        w.Session(c.mode);
        player.Position = player.FinalPosition = c.place;
        ResultPopup& popup = w.OpenResult(false);
        EXPECT_EQ(popup.isCampaign, c.mode == ModeType::Campaign);
        EXPECT_EQ(popup.place(), c.place);
        EXPECT_EQ(popup.isWin(), c.win);
        EXPECT_EQ(popup.winObj->activeSelf(), c.win);
        EXPECT_EQ(popup.confettiVFX->activeSelf(), c.win);
        // The losing objects must be the exact opposite of the winning ones, so that a reopened
        // popup keeps nothing from the case before. Both place labels are filled whichever side is
        // showing.
        EXPECT_EQ(popup.loseObj->activeSelf(), !c.win);
        EXPECT_EQ(popup.positionLose->activeSelf(), !c.win);
        EXPECT_EQ(popup.posText->text(), ResultPopup::ConvertPosition(c.place));
        EXPECT_EQ(popup.posTextLose->text(), ResultPopup::ConvertPosition(c.place));
        EXPECT_EQ(popup.reward(), c.reward);
        EXPECT_EQ(popup.rewardText->text(), std::to_string(c.reward));
        // The expected text comes from the same helper, so this pins the time and the format that
        // the popup passes to it, not the helper's own output.
        EXPECT_EQ(popup.timeText->text(), VOXA::Helpers::UIHelper::FormatTimeText(
                                              65.25f, VOXA::TimeFormat::MinSecMs, false));
        EXPECT_TRUE(popup.missoutButtonGO->activeSelf());
        EXPECT_FALSE(popup.raceButtonGO->activeSelf());
        EXPECT_TRUE(popup.prizeTracking->IsSwinging());
        // Each case closes its popup, so that the next OpenResult has to show the new mode and
        // place from the start.
        w.CloseTop();
    }
}

TEST_F(ResultPopupTest, WithoutThePlayersRacerItShowsALossWithoutReward) {
    // No racer was added to the world, which is what leads to the fallback: place 0, a loss and no
    // reward.
    ResultPopup& popup = w.OpenResult(true);
    EXPECT_TRUE(w.world.Logged("ResultPopup: no player's racer; shown as a loss without reward"));
    EXPECT_EQ(popup.place(), 0);
    EXPECT_FALSE(popup.isWin());
    EXPECT_EQ(popup.reward(), 0);
    EXPECT_EQ(popup.posText->text(), "0th");
    // Zero times 5 is still zero, so the needle cannot create a bonus where no reward was earned.
    popup.UpdateReward(5.0f);
    EXPECT_EQ(popup.rewardAd(), 0);
}

TEST_F(ResultPopupTest, TheBonusIsTheRewardTimesTheNeedleAndNeverBelowTheReward) {
    w.Racer("Player", true, 2, 60.0f);
    ResultPopup& popup = w.OpenResult(false);
    ASSERT_EQ(popup.reward(), 300);
    // The needle tells its value as soon as it starts: the bonus already follows it.
    const float first = popup.rewardAdMulti();
    EXPECT_GE(first, 1.0f);
    // The product is rounded down to whole currency, and the expected value is computed from
    // whatever the needle shows at this moment, as its starting value is not fixed here.
    EXPECT_EQ(popup.rewardAd(), static_cast<int>(std::floor(300.0f * first)));

    struct Case {
        float multi;
        int bonus;
    };
    // The last three values would give less than the reward or no number at all: 0.5 would make
    // 150 and -3 would make -900, so both are held at 300. NaN needs its own care because every
    // ordered comparison with it is false, so a plain "below 1" test would let it through.
    const std::vector<Case> cases = {{1.5f, 450}, {2.0f, 600},  {1.0f, 300},
                                     {0.5f, 300}, {-3.0f, 300}, {NAN, 300}};
    // The needle is stopped so that the only multipliers reaching the popup are the ones sent by
    // hand.
    popup.prizeTracking->Active(false);
    for (const Case& c : cases) {
        // Sending the value through the needle also covers its link to the popup; the other tests
        // call UpdateReward directly.
        popup.prizeTracking->OnTracking(c.multi);
        EXPECT_EQ(popup.rewardAd(), c.bonus) << c.multi;
        EXPECT_EQ(popup.bonusText->text(), std::to_string(c.bonus)) << c.multi;
    }
    EXPECT_TRUE(w.world.Logged("is below 1; the bonus stays at the reward"));
}

TEST_F(ResultPopupTest, ARewardOf125AtOneAndAHalfGives187) {
    w.Racer("Player", true, 1, 60.0f);
    // Entry 0 is the first place's reward. It is changed before the popup opens, so that the popup
    // takes 125 as its reward.
    VOXA::VOXACore::runtimeData.SelectedSession->raceRewards[0].currency = 125;
    ResultPopup& popup = w.OpenResult(false);
    popup.UpdateReward(1.5f);
    // 125 times 1.5 is 187.5, and the half is dropped; rounding to the nearest would give 188.
    EXPECT_EQ(popup.rewardAd(), 187);
}

TEST_F(ResultPopupTest, TheNeedleSwingsOverItsScaleAndStopsWhereItStands) {
    w.Racer("Player", true, 1, 60.0f);
    ResultPopup& popup = w.OpenResult(false);
    PrizeTracking& needle = *popup.prizeTracking;
    std::vector<float> told;
    // This listener joins after the popup has opened, so it can miss the needle's first value.
    // That is why the checks below compare only the values told from here on.
    needle.callback.AddListener([&](float m) { told.push_back(m); });
    w.world.Step(150);  // more than two sweeps
    ASSERT_GE(told.size(), needle.segments.size());
    // The needle reports the value of the segment it stands on, never something between two
    // segments, so each told value has to be found exactly in the list.
    for (const float m : told) {
        EXPECT_NE(std::find(needle.segments.begin(), needle.segments.end(), m),
                  needle.segments.end());
    }
    // The popup and this listener hear the same callback, so the popup's multiplier must equal the
    // last value told.
    EXPECT_EQ(popup.rewardAdMulti(), told.back());
    needle.Active(false);
    const float phase = needle.Phase();
    const std::size_t count = told.size();
    // After the stop, 60 more frames must neither move the needle nor report again; otherwise the
    // bonus could change after the player has settled on it.
    w.world.Step(60);
    EXPECT_EQ(needle.Phase(), phase);
    EXPECT_EQ(told.size(), count);
}

TEST_F(ResultPopupTest, TheStandingsListEveryRacerInPlaceOrderThePlayersRowMarked) {
    // The racers are added out of order, so rows in the order 1 to 5 can only come from sorting by
    // place. Rival D has no finish time and must still be listed, in fifth place.
    w.Racer("Rival C", false, 3, 70.0f);
    w.Racer("Player", true, 2, 66.0f);
    w.Racer("Rival A", false, 1, 64.0f);
    w.Racer("Rival D", false, 5);  // still riding
    w.Racer("Rival B", false, 4, 75.0f);
    ResultPopup& popup = w.OpenResult(false);
    popup.OnFullResult();
    w.world.Step(10);
    ASSERT_TRUE(w.nav->IsCurrentPopup(FullResultPopup::kSceneName));
    auto* standings =
        dynamic_cast<FullResultPopup*>(w.nav->GetController(FullResultPopup::kSceneName));
    ASSERT_NE(standings, nullptr);
    std::vector<std::string> places;
    const LeaderboardItem* playerRow = nullptr;
    // Rows are read in child order, which is the order they are laid out in, so the collected
    // texts show the sorting as well as the count.
    for (int i = 0; i < standings->content->childCount(); ++i) {
        const auto* row =
            standings->content->GetChild(i).gameObject().GetComponent<LeaderboardItem>();
        ASSERT_NE(row, nullptr);
        places.push_back(row->posText->text());
        // The player was given place 2, so the row with that text must be the one marked. Its
        // reward of 300 is the second place's.
        if (row->posText->text() == "2") {
            playerRow = row;
        }
    }
    EXPECT_EQ(places, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    ASSERT_NE(playerRow, nullptr);
    // The colours are compared with the row's own player style instead of fixed values, so
    // restyling the row does not break the test.
    EXPECT_EQ(playerRow->bg->color(), playerRow->player.bg);
    EXPECT_EQ(playerRow->rewardText->text(), "300");
    EXPECT_EQ(playerRow->nameText->color(), playerRow->player.fontColor);

    // Back to the result, and the list is rebuilt, not added to, on the next look.
    standings->OnBack();
    w.world.Step(10);
    EXPECT_TRUE(w.nav->IsCurrentPopup(ResultPopup::kSceneName));
    // The second look must leave 5 rows; adding to the old list would give 10. The standings
    // pointer is used again here, so the test counts on the popup's controller surviving between
    // openings.
    popup.OnFullResult();
    w.world.Step(10);
    EXPECT_EQ(standings->content->childCount(), 5);
}

TEST_F(ResultPopupTest, TheWayBackLeadsToTheModesScreenAndLiftsThePause) {
    struct Case {
        ModeType mode;
        const char* screen;
    };
    // Both modes go through the home screen; a campaign race then leads to the upgrade screen and
    // a knockout to the mode selection.
    for (const Case& c : {Case{ModeType::Campaign, ScenePath::UpgradeScene},
                          Case{ModeType::KnockOut, ScenePath::ModeSelectionScene}}) {
        SCOPED_TRACE(c.screen);
        w.Session(c.mode);
        VOXA::Competitor& player = w.Racer("Player", true, 1, 60.0f);
        ResultPopup& popup = w.OpenResult(true);
        // The game is paused on purpose before leaving. Without this, the checks that the pause is
        // lifted and that the time scale is back at 1 would prove nothing.
        w.pause->Pause();
        popup.OnMissoutBtn();
        w.world.Step(30);
        EXPECT_FALSE(w.nav->IsSceneActive(ResultPopup::kSceneName));
        EXPECT_EQ(w.nav->CurrentStack(),
                  (std::vector<std::string>{ScenePath::HomeScene, c.screen}));
        EXPECT_FALSE(VOXA::PauseManager::IsPaused());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // The player's racer is destroyed and the stack taken back to home before the next mode,
        // so that the next pass has a single player racer and its expected stack is not mixed with
        // this one's screens.
        engine::Destroy(player.gameObject());
        w.nav->GoHome();
        w.world.Step(30);
    }
}

TEST_F(ResultPopupTest, ASecondPressOnTheWayOutLeavesOnce) {
    w.Racer("Player", true, 1, 60.0f);
    ResultPopup& popup = w.OpenResult(false);
    // The first press starts the way out, which takes some frames. The calls that follow arrive
    // before any frame has run, so the popup itself has to ignore them.
    popup.OnMissoutBtn();
    popup.OnMissoutBtn();
    popup.OnAdsReward();  // too late: the player is on the way out
    w.world.Step(30);
    EXPECT_EQ(w.nav->CurrentStack(),
              (std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene}));
    // Cash still at 1000 shows that the late OnAdsReward paid no bonus.
    EXPECT_EQ(UserInfo::Instance().Cash(), 1000);
}

TEST_F(ResultPopupTest, TheChallengeIntroIsQueuedOnceWhenTheLevelReachesIt) {
    // Asked for: still queued, or already opened by the upgrade screen that flushes the queue
    // once it stands.
    const auto asked = [&] {
        // Counting the queue alone would miss a popup that has already been flushed from it, so
        // waiting entries and logged openings are added together. The total tells how often the
        // intro was asked for, whichever stage it has reached.
        const auto& queue = GameService::Instance().StackPopUp;
        int count = static_cast<int>(
            std::count(queue.begin(), queue.end(), std::string(ScenePath::IntroChallengePopup)));
        for (const std::string& line : w.world.logLines()) {
            count += line.find(std::string("ShowPopUps: ") + ScenePath::IntroChallengePopup) !=
                             std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    };
    UserInfo& user = UserInfo::Instance();
    const int unlock = w.data.data().UnlockChallenge();
    user.level = unlock;  // after the finish hook's advance
    ResultPopup::ReturnToMenus(true, true);
    EXPECT_TRUE(user.unlockShowChallenge);
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(w.world.Logged("Show Challenge Popup"));
    // The level still meets the unlock here, so what stops a second request is
    // unlockShowChallenge, set by the first return.
    ResultPopup::ReturnToMenus(true, false);
    EXPECT_EQ(asked(), 1) << "later races do not queue it";

    // Clearing the queue does not touch the log, so an intro that has already opened still counts
    // as one in the check below.
    GameService::Instance().StackPopUp.clear();
    // The flag is taken back so that only the level, one below the unlock, can hold the intro
    // back; with the flag still set the check would pass for the wrong reason.
    user.unlockShowChallenge = false;
    user.level = unlock - 1;
    ResultPopup::ReturnToMenus(true, true);
    EXPECT_EQ(asked(), 1) << "below the unlock level nothing more is asked";
}

TEST_F(ResultPopupTest, TheDailyRewardUnlocksOnceAtItsLevel) {
    std::vector<bool> shown;
    // The lambda records the "show" value of each notification, so the test can check both how
    // often it was sent and what it carried.
    const NotificationCenter::Delegator listener = NotificationCenter::Delegator::Bind(
        this, 0, [&](const NotificationData& data) { shown.push_back(data.GetBool("show")); });
    NotificationCenter::Instance().Add(NT::CheckDailyReward, listener);
    UserInfo& user = UserInfo::Instance();
    const int unlock = w.data.data().UnlockDailyReward();
    // With an unlock level above 1, the level just below it is still at least 1, so the first half
    // of the test uses a real level.
    ASSERT_GT(unlock, 1);
    user.level = unlock - 1;
    ResultPopup::ReturnToMenus(true, false);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(user.isUnlockDailyReward);
    user.level = unlock;
    ResultPopup::ReturnToMenus(true, false);
    // The second return at the same level must stay silent: shown has to hold exactly one true, as
    // isUnlockDailyReward is already set.
    ResultPopup::ReturnToMenus(true, false);
    EXPECT_EQ(shown, (std::vector<bool>{true}));
    EXPECT_TRUE(user.isUnlockDailyReward);
    // The notification center is shared and outlives this test, while the listener writes to a
    // local vector, so it has to be removed before the test returns.
    NotificationCenter::Instance().Remove(NT::CheckDailyReward, listener);
}

TEST_F(ResultPopupTest, TheSeasonRewardOnAFirstWinThenTheTrackSelection) {
    struct Case {
        int rewardSeason;
        bool firstWin;
        int level;
        const char* button;  // none: no reward popup
    };
    // A reward popup needs both a first win and a season reward on the raced level; the last two
    // cases each take one of them away. Between levels 20 and 21 only the button's text changes.
    const std::vector<Case> cases = {{1002, true, 20, "TO NEW SEASON"},
                                     {1002, true, 21, "CONTINUE"},
                                     {1002, false, 20, nullptr},
                                     {0, true, 20, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rewardSeason) + " level " + std::to_string(c.level));
        // The reset drops the bike granted by an earlier case, which would otherwise look unlocked
        // in the cases without a reward. It has to come before the settings below, since it would
        // wipe them too.
        UserInfo::ResetForTests();
        // The upgrade screen's lessons done, so that it opens no tutorial over the reward.
        for (const int step : {4, 5}) {
            UserInfo::Instance().GetTutorialData(step).isCompleted = true;
        }
        UserInfo::Instance().RemoveAds = true;
        UserInfo::Instance().level = c.level;
        Data::Model::Level raced;
        raced.RewardSeason = c.rewardSeason;
        // ReturnToMenus finds the season reward through the selected level, not through its
        // arguments, so the raced level is stored here first.
        GameService::Instance().levelSelected = raced;
        ResultPopup::ReturnToMenus(true, c.firstWin);
        w.world.Step(30);
        const UserBikeData* bike = UserInfo::Instance().GetBikeById(1002);
        if (c.button == nullptr) {
            EXPECT_FALSE(w.nav->IsSceneActive(RewardPopup::kSceneName));
            EXPECT_EQ(w.nav->CurrentStack(),
                      (std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene}));
            // Both a missing record and a locked one mean that the bike was not granted.
            EXPECT_TRUE(bike == nullptr || !bike->IsUnlocked);
            // This skips the GoHome at the end of the loop, so the last case starts with the
            // upgrade screen already on the stack. Its check therefore also shows that the return
            // rebuilds the stack instead of adding the screen again.
            continue;
        }
        ASSERT_TRUE(w.nav->IsCurrentPopup(RewardPopup::kSceneName));
        auto* reward = dynamic_cast<RewardPopup*>(w.nav->GetController(RewardPopup::kSceneName));
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->title->text(), "SEASON COMPLETED !");
        EXPECT_EQ(reward->desc->text(), "You have unlocked a reward for completing the season");
        EXPECT_EQ(reward->nameBtn->text(), c.button);
        ASSERT_EQ(reward->rewardItems.size(), 1u);
        EXPECT_EQ(reward->rewardItems[0].ItemId, 1002);
        ASSERT_NE(bike, nullptr) << "granted before it shows";
        EXPECT_TRUE(bike->IsUnlocked);
        // Closing the reward is what moves the player on: the track selection goes on top of the
        // upgrade screen only from here.
        reward->OnClose();
        w.world.Step(30);
        EXPECT_FALSE(w.nav->IsSceneActive(RewardPopup::kSceneName));
        EXPECT_EQ(w.nav->CurrentStack(),
                  (std::vector<std::string>{ScenePath::HomeScene, ScenePath::UpgradeScene,
                                            ScenePath::TrackSelectionScene}));
        w.nav->GoHome();
        w.world.Step(30);
    }
}

}  // namespace
