/*
 * Checks the rules of a bike record: prices, stats and power by upgrade level, and the unlocking
 * of skins. Most tests load small sheets into a DataWorld, build a record by its id and compare
 * the results, since the record keeps the levels while the base values come from the sheets. The
 * tables run one rule over many levels, and the single tests cover missing rows, very large
 * numbers and repeated unlocks.
 */
#include "game/Scripts/User/UserBikeData.h"

#include <gtest/gtest.h>

#include "game/support/DataWorld.h"

namespace {

using game_test::DataWorld;
using game_test::TestSheets;

// Bike 1001 of the small sheets: power 100, base upgrade price 200, stats 180/40/50/30,
// rarity 3001 with upgrade price 50 and bonuses 3/1/4/1.
UserBikeData Bike(int topSpeed, int acceleration, int handling, int brake) {
    // The levels are written straight to the fields, so a test can also ask for one above 5.
    UserBikeData bike(1001);
    bike.TopSpeedLevel = topSpeed;
    bike.AccelerationLevel = acceleration;
    bike.HandlingLevel = handling;
    bike.BrakeLevel = brake;
    return bike;
}

// For top speed at level 3 the price is 200 + 3 * 50 = 350, the stat is 180 + 3 = 183, and the
// preview counts one level more: 100 + 4 * 3 = 112. At level 5 the preview stays at 100 + 5 * 3 =
// 115.
struct RuleCase {
    UpgradeBikeType type;
    int level;
    int price;
    int stat;
    int powerIfUpgrade;  // with the other stats at 0
};

class UpgradeRules : public testing::TestWithParam<RuleCase> {};

TEST_P(UpgradeRules, PriceStatAndPowerPreview) {
    DataWorld w;
    w.LoadSheets(TestSheets::Small());
    const RuleCase& c = GetParam();
    UserBikeData bike(1001);
    // The level is reached through the upgrade call itself, one step at a time, so the loop also
    // checks that each call adds exactly one.
    for (int i = 0; i < c.level; ++i) {
        bike.UpgradeStatByType(c.type);
    }
    EXPECT_EQ(bike.GetUpgradeLevelByType(c.type), c.level);
    EXPECT_EQ(bike.GetUpgradePriceByType(c.type), c.price);
    EXPECT_EQ(bike.GetUpgradeStatByType(c.type), c.stat);
    EXPECT_EQ(bike.GetPowerRateIfUpgrade(c.type), c.powerIfUpgrade);
}

// The last row is a type outside the enum: no level, price, stat or preview, just 0 for each.
INSTANTIATE_TEST_SUITE_P(Table, UpgradeRules,
                         testing::Values(RuleCase{UpgradeBikeType::MaxSpeed, 0, 200, 180, 103},
                                         RuleCase{UpgradeBikeType::MaxSpeed, 3, 350, 183, 112},
                                         RuleCase{UpgradeBikeType::MaxSpeed, 5, 450, 185,
                                                  115},  // at 5: unchanged
                                         RuleCase{UpgradeBikeType::Acceleration, 2, 300, 42, 103},
                                         RuleCase{UpgradeBikeType::Handling, 4, 400, 54, 120},
                                         RuleCase{UpgradeBikeType::Brake, 1, 250, 31, 102},
                                         RuleCase{static_cast<UpgradeBikeType>(9), 0, 0, 0, 0}));

// The levels are in the order top speed, acceleration, handling, brake, matching the bonuses
// 3/1/4/1. One level of each adds 9 to the base of 100, and five of each add 45.
struct PowerCase {
    int levels[4];
    int power;
};

class PowerRate : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerRate, BasePlusRarityBonusPerLevel) {
    DataWorld w;
    w.LoadSheets(TestSheets::Small());
    const auto& l = GetParam().levels;
    EXPECT_EQ(Bike(l[0], l[1], l[2], l[3]).PowerRate(), GetParam().power);
}

INSTANTIATE_TEST_SUITE_P(Table, PowerRate,
                         testing::Values(PowerCase{{0, 0, 0, 0}, 100},
                                         PowerCase{{5, 0, 2, 0}, 123},  // 100 + 15 + 8
                                         PowerCase{{1, 1, 1, 1}, 109},
                                         PowerCase{{5, 5, 5, 5}, 145}));

TEST(UserBikeData, RulesWithoutRarityOrRow) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    sheets.Add("Bike", {{"Id", "1003"}, {"Power", 77}, {"BaseUpgradePrice", 10}, {"TopSpeed", 5}});
    w.LoadSheets(sheets);

    UserBikeData plain(1003);
    plain.TopSpeedLevel = 2;
    EXPECT_EQ(plain.PowerRate(), 77) << "no rarity: the row's power";
    EXPECT_EQ(plain.GetUpgradePriceByType(UpgradeBikeType::MaxSpeed), 0);
    // The stat needs only the bike's row, 5 + 2 = 7, while the price and the preview need a rarity
    // and give 0 without one.
    EXPECT_EQ(plain.GetUpgradeStatByType(UpgradeBikeType::MaxSpeed), 7);
    EXPECT_EQ(plain.GetPowerRateIfUpgrade(UpgradeBikeType::MaxSpeed), 0);

    // No sheet row has this id: the results are 0 and the failed lookup is logged.
    UserBikeData missing(4444);
    EXPECT_EQ(missing.PowerRate(), 0);
    EXPECT_EQ(missing.GetUpgradePriceByType(UpgradeBikeType::MaxSpeed), 0);
    EXPECT_EQ(missing.GetUpgradeStatByType(UpgradeBikeType::MaxSpeed), 0);
    EXPECT_TRUE(w.world.Logged("Cannot Find item ID 4444"));
}

TEST(UserBikeData, ArithmeticHoldsAtTheIntRange) {
    DataWorld w;
    auto sheets = TestSheets::Small();
    sheets.Add("Rarity", {{"Id", "3003"}, {"UpgradePrice", 2000000000}, {"TopSpeed", 2000000000}})
        .Add("Bike", {{"Id", "1003"},
                      {"Rarity", "3003"},
                      {"Power", 2000000000},
                      {"BaseUpgradePrice", 2000000000}});
    w.LoadSheets(sheets);
    UserBikeData bike(1003);
    // Three levels of 2000000000 already make 6000000000, past the int maximum of 2147483647, so
    // both results have to stop there and not wrap round to a negative number.
    bike.TopSpeedLevel = 3;
    EXPECT_EQ(bike.PowerRate(), std::numeric_limits<int>::max());
    EXPECT_EQ(bike.GetUpgradePriceByType(UpgradeBikeType::MaxSpeed),
              std::numeric_limits<int>::max());
}

TEST(UserBikeData, FullyUpgradedNeedsAllFourAtFive) {
    EXPECT_TRUE(Bike(5, 5, 5, 5).IsFullyUpgraded());
    // Level 6 still counts, so the test is for at least 5 and not for exactly 5.
    EXPECT_TRUE(Bike(6, 5, 5, 5).IsFullyUpgraded());
    EXPECT_FALSE(Bike(5, 5, 4, 5).IsFullyUpgraded());
    EXPECT_EQ(UserBikeData::CalculateUpgradeStat(180, 3), 183);
}

TEST(UserBikeData, NewRecordDefaults) {
    // No sheets are loaded here: the defaults come from the record alone.
    const UserBikeData bike(1234);
    EXPECT_EQ(bike.ID, 1234);
    EXPECT_TRUE(bike.IsUnlocked);
    EXPECT_FALSE(bike.DefinitionID);
    EXPECT_TRUE(bike.OwnedSkinIDs.empty());
    EXPECT_EQ(bike.SelectedSkinID, 0);
}

TEST(UserBikeData, UnlockSkinAppendsWearsPostsOnce) {
    DataWorld w;
    DataManager& data = w.LoadSheets(TestSheets::Small());
    UserBikeData bike(1002);
    // One skin is owned already, so the result shows that the new one goes to the end of the list.
    bike.OwnedSkinIDs = {2002};
    const auto skin = data.GetItemById<Data::Model::BikeSkin>(2003);
    bike.UnlockSkin(*skin, true);
    EXPECT_EQ(bike.OwnedSkinIDs, (std::vector<int>{2002, 2003}));
    EXPECT_EQ(bike.SelectedSkinID, 2003);
    // The first post comes from loading the sheets. The unlock itself adds two, with the new skin
    // announced before it is selected.
    EXPECT_EQ(w.posts, (std::vector<std::string>{"LoadDataCompleted", "OnUnlockSkin{skinID=2003}",
                                                 "OnSelectSkin{skinID=2003}"}));
    ASSERT_EQ(w.shownRewards.size(), 1u);
    EXPECT_EQ(w.shownRewards[0][0].ItemId, 2003);
    EXPECT_EQ(w.metrics, (std::vector<std::string>{"unlock_new_costume"}));

    // The totals stay at 3 posts and 1 metric, so a repeated unlock announces and reports nothing.
    bike.UnlockSkin(*skin, true);
    EXPECT_EQ(w.posts.size(), 3u) << "an owned skin: nothing";
    EXPECT_EQ(w.metrics.size(), 1u);
}

}  // namespace
