// The player's finish credited to the kit save: the place's reward, the race and win counters,
// the session's best position; a disqualified player is counted but earns nothing.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"

#include <gtest/gtest.h>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::SaveData;

// Each test gets a fresh fixture and normally calls StartRace, then FinishPlayerIn, then reads the
// save through SaveData::Instance() and the last reward through race.rewards.
class RaceRewardTest : public ::testing::Test {
protected:
    // The player and three riders, ranked by score, with rewards for places one and two.
    void StartRace(const std::function<void(VOXA::RaceSession&)>& edit = nullptr) {
        auto session = race.Session(3, 3, &race.StandingTemplate());
        // Ranking by score lets FinishPlayerIn fix the order by writing numbers, with no driving
        // needed.
        session->raceType->positioningMode = VOXA::RacePositioningMode::Score;
        item = std::make_shared<VOXA::ItemDefinition>();
        item->id.value = "golden_helmet";
        VOXA::RaceReward first;
        first.currency = 500;
        first.xp = 300;
        first.items = {item};
        VOXA::RaceReward second;
        second.currency = 200;
        second.xp = 100;
        // Two rewards for four racers leave places three and four unpaid, which the last-place
        // case relies on.
        session->raceRewards = {first, second};
        // The edit has to run before Initialize, so that the race is set up from the changed
        // session.
        if (edit) {
            edit(*session);
        }
        race.Initialize(session, race.Circuit());
        race.Start();
        race.Step();
    }
    // Finishes the player in `place` of four by score.
    void FinishPlayerIn(int place, bool disqualified = false) {
        const std::vector<std::string> riders = {"Bot_1", "Bot_2", "Bot_3"};
        float score = 100.0f;
        int rider = 0;
        // Hands out 100, 90, 80 and 70 from first to last. For place 2, Bot_1 gets 100, the player
        // 90, Bot_2 80 and Bot_3 70.
        for (int p = 1; p <= 4; ++p, score -= 10.0f) {
            if (p == place) {
                race.CompetitorOf("Player").Score = score;
            } else {
                // The rider index advances only on places the player does not take, so it stays
                // within the three names as long as place is 1 to 4. Any other place would read
                // past the end of the list.
                race.CompetitorOf(riders[static_cast<std::size_t>(rider++)]).Score = score;
            }
        }
        if (disqualified) {
            race.manager.Disqualify(race.CompetitorOf("Player"));
        } else {
            race.manager.FinishRace(race.CompetitorOf("Player"));
        }
        // A failed ASSERT here leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(race.CompetitorOf("Player").FinalPosition, place);
    }

    game_test::RaceWorld race;
    // Kept outside the session so that a test can ask about the unlock after the race has ended.
    std::shared_ptr<VOXA::ItemDefinition> item;
};

TEST_F(RaceRewardTest, AWinPaysThePlacesRewardAndCountsTheWin) {
    StartRace();
    FinishPlayerIn(1);
    const VOXA::PlayerData& player = SaveData::Instance().playerData;
    EXPECT_EQ(player.currency, 500);
    EXPECT_EQ(player.xp, 300);
    EXPECT_EQ(player.totalRaces, 1);
    EXPECT_EQ(player.totalWins, 1);
    EXPECT_TRUE(item->IsUnlocked());
    ASSERT_NE(race.rewards.Reward(), nullptr);
    EXPECT_EQ(race.rewards.Reward()->currency, 500);
    EXPECT_EQ(SaveData::Instance().bestSessionPosition["test_session"], 1);
    // Taking the race down clears the remembered reward, while the currency and the counters
    // belong to the save.
    race.manager.DeInitializeRace();
    EXPECT_EQ(race.rewards.Reward(), nullptr);
}

TEST_F(RaceRewardTest, ADisqualifiedPlayerIsCountedButEarnsNoWinRewardOrRecord) {
    StartRace();
    FinishPlayerIn(1, true);  // first by score, but disqualified
    const VOXA::PlayerData& player = SaveData::Instance().playerData;
    EXPECT_EQ(player.totalRaces, 1);
    EXPECT_EQ(player.totalWins, 0);
    EXPECT_EQ(player.currency, 0);
    EXPECT_EQ(player.xp, 0);
    EXPECT_FALSE(item->IsUnlocked());
    EXPECT_EQ(race.rewards.Reward(), nullptr);
    EXPECT_TRUE(SaveData::Instance().bestSessionPosition.empty());
}

TEST_F(RaceRewardTest, ALaterSecondPlaceKeepsTheBestPositionAndAPlaceWithoutRewardPaysNothing) {
    // Seeds a record better than the coming second place, so overwriting it with 2 would show.
    SaveData::Instance().bestSessionPosition["test_session"] = 1;
    StartRace();
    FinishPlayerIn(2);
    EXPECT_EQ(SaveData::Instance().bestSessionPosition["test_session"], 1);
    EXPECT_EQ(SaveData::Instance().playerData.currency, 200);
    // The same session is raced again without a new Initialize. Unlike DeInitializeRace, a restart
    // leaves the last reward in place.
    race.manager.RestartRace();
    race.Start();
    FinishPlayerIn(4);
    EXPECT_EQ(race.rewards.Reward()->currency, 200);  // still the last one given
    EXPECT_EQ(SaveData::Instance().playerData.currency, 200);
    EXPECT_EQ(SaveData::Instance().playerData.totalRaces, 2);
}

TEST_F(RaceRewardTest, RecordsOffKeepNoBestPositionAndRidersFinishesAreIgnored) {
    StartRace([](VOXA::RaceSession& session) { session.saveRecords = false; });
    // A rider's finish must not touch the player's counters, hence the check for zero races before
    // the player finishes.
    race.manager.FinishRace(race.CompetitorOf("Bot_1"));
    EXPECT_EQ(SaveData::Instance().playerData.totalRaces, 0);
    // Bot_1 has already finished and also gets the top score of 100, so finishing order and score
    // agree on second place for the player.
    FinishPlayerIn(2);
    EXPECT_TRUE(SaveData::Instance().bestSessionPosition.empty());
    EXPECT_EQ(SaveData::Instance().playerData.totalRaces, 1);
}

TEST(RaceRewardTargetScore, ATargetScoreSessionOfTwoScoresRecordsAtMostSecond) {
    // Against targets of 200 and 100, a score of 150 misses the first and beats the second, giving
    // place 2. A score of 50 misses both, giving place 3, which is past the list and leaves no
    // record.
    for (const float playerScore : {150.0f, 50.0f}) {
        SCOPED_TRACE(playerScore);
        // A new world for each score matters: the first pass records a best position, and the
        // second expects the record to be empty.
        game_test::RaceWorld race;
        auto session = race.Session(0, 3, &race.StandingTemplate());
        session->sessionType = VOXA::RaceSessionType::TargetScore;
        session->targetScores = {200.0f, 100.0f};
        session->raceType->positioningMode = VOXA::RacePositioningMode::Score;
        race.Initialize(session, race.Circuit());
        race.Start();
        race.CompetitorOf("Player").Score = playerScore;
        race.manager.FinishRace(race.CompetitorOf("Player"));
        const auto& best = SaveData::Instance().bestSessionPosition;
        if (playerScore > 100.0f) {
            EXPECT_EQ(best.at("test_session"), 2);
        } else {
            EXPECT_EQ(race.CompetitorOf("Player").FinalPosition, 3);
            EXPECT_TRUE(best.empty());
        }
    }
}

}  // namespace
