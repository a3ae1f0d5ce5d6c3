// The game's own sheets as baked by the build: enough content of each kind, and numbers that
// make a fair progression.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace {

using game_test::DataWorld;
namespace M = Data::Model;

// GoogleTest builds a new fixture for each test, so the sheets are loaded again in SetUp and no
// test sees another's members. data is null until SetUp has run, and it points at what w hands
// back by reference.
class GameContent : public testing::Test {
protected:
    void SetUp() override { data = &w.LoadBakedSheets(); }
    DataWorld w;
    DataManager* data = nullptr;
};

TEST_F(GameContent, HasEveryKindOfContent) {
    const auto& bikes = data->ShopBikes();
    ASSERT_GE(bikes.size(), 6u);
    std::set<int> rarities;
    std::map<M::BikeClaimType, int> claims;
    int adBikes = 0;
    for (const auto& bike : bikes) {
        // This has to stop the test, because the next line dereferences the reference. A bike
        // whose rarity key names no row ends the run here with its Id in the message.
        ASSERT_TRUE(bike->Rarity) << bike->Id;
        rarities.insert(bike->Rarity.get()->id());
        // Indexing the map creates a missing entry at zero, so a claim type that no bike uses
        // reads as 0 in the checks below and fails there as a plain count.
        ++claims[bike->ClaimType];
        adBikes += bike->AdNumToUnlock > 0 ? 1 : 0;
        EXPECT_GE(data->GetBikeSkins(bike->id()).size(), 2u) << bike->Id;
        // The reference has to lead back: a bike row that names another bike's material as its
        // default fails here even though the key itself resolves.
        EXPECT_EQ(bike->DefaultBodyMaterial.get()->BikeId, bike->id());
        EXPECT_GE(bike->MaxPower, bike->Power);
    }
    // The set keeps each rarity id once, so several bikes of one rarity add nothing. The sizes
    // match only when there are as many different rarities on bikes as rows in the config.
    EXPECT_EQ(rarities.size(), data->RarityConfig().size()) << "every rarity has a bike";
    EXPECT_EQ(claims[M::BikeClaimType::Free], 1) << "one free starter";
    EXPECT_GE(claims[M::BikeClaimType::Cash], 4);
    EXPECT_GE(claims[M::BikeClaimType::ShopBundle], 1);
    EXPECT_GE(adBikes, 1);

    EXPECT_GE(data->GetRiderPartsByType(M::RiderType::Helmet).size(), 6u);
    EXPECT_GE(data->GetRiderPartsByType(M::RiderType::Suit).size(), 6u);
    EXPECT_GE(data->MaxLevel(), 32);
    EXPECT_GE(data->MaxSeason(), 3);

    // The size is asserted because the loop reads index day - 1, up to 29, without a check of its
    // own.
    ASSERT_EQ(data->DailyReward.size(), 30u);
    for (int day = 1; day <= 30; ++day) {
        const auto& row = data->DailyReward[static_cast<std::size_t>(day - 1)];
        // Rows must also be in day order: the reward of day 7 is expected at index 6, not merely
        // somewhere in the sheet.
        EXPECT_EQ(row->Day, day);
        ASSERT_FALSE(row->Rewards.empty());
        EXPECT_EQ(row->Rewards[0].ItemId, data->CashID) << "cash first";
    }

    int packs = 0;
    int bundles = 0;
    // Whatever is not Consumable counts as a bundle, so a new product type would be added to the
    // bundles here.
    for (const auto& product : data->ShopProduct) {
        (product->Type == M::ProductType::Consumable ? packs : bundles)++;
    }
    EXPECT_GE(packs, 2);
    EXPECT_GE(bundles, 2);
    std::set<int> groups;
    for (const auto& notify : data->Notify) {
        groups.insert(notify->GroupId);
    }
    EXPECT_GE(groups.size(), 2u);
    EXPECT_EQ(data->GetItemById<M::Resource>(1000)->id(), data->CashID);
}

TEST_F(GameContent, LevelsUseTheTemplatesAndEverySeasonAsksMore) {
    int previousPower = 0;
    int previousTop1 = 0;
    // GetLevel takes a zero-based index, so the valid range is 0 to MaxLevel() - 1.
    for (int index = 0; index < data->MaxLevel(); ++index) {
        const auto level = data->GetLevel(index);
        ASSERT_TRUE(level) << index;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // when the prefix is there and npos otherwise.
        EXPECT_EQ(level->Prefab.rfind("Level/Level_", 0), 0u) << level->Prefab;
        ASSERT_TRUE(level->Session) << level->Id;
        EXPECT_GE(level->Slots, 2);
        EXPECT_GE(level->Top1, level->Top2);
        EXPECT_GE(level->Top2, level->Top3);
        EXPECT_GE(level->Top3, level->Top4);
        // Both comparisons are with the level just before, and equal values pass. Since the
        // running values start at 0, the first level also may not have a negative power or prize.
        EXPECT_GE(level->RequirePower, previousPower);
        EXPECT_GE(level->Top1, previousTop1);
        previousPower = level->RequirePower;
        previousTop1 = level->Top1;
    }
    EXPECT_GE(data->MaxLevel(), 16) << "the knock-out challenge draws from the sixteenth on";
    EXPECT_LE(data->UnlockChallenge(), data->MaxLevel());
}

// Plays the campaign on paper: each level is won once, in order, and the first-place prize is the
// only income. Bikes are bought strictly in the order of ShopBikes, so a dear bike early in the
// list holds up the cheaper ones after it.
TEST_F(GameContent, AWinningPlayerAffordsTheNextBikeAfterAHandfulOfLevels) {
    int cash = data->InitialCash();
    std::vector<M::Bike const*> toBuy;
    for (const auto& bike : data->ShopBikes()) {
        if (bike->ClaimType == M::BikeClaimType::Cash) {
            toBuy.push_back(bike.get());
        }
    }
    std::size_t next = 0;
    int lastPurchase = 0;
    for (int number = 1; number <= data->MaxLevel() && next < toBuy.size(); ++number) {
        cash += data->GetLevel(number - 1)->Top1;  // first place, no upgrades bought
        // At most one bike is bought per level. Cash left over stays for the next one, so two
        // quick purchases still fall on two different levels.
        if (cash >= toBuy[next]->Price) {
            cash -= toBuy[next]->Price;
            // With a purchase after level 3, the next may come after level 11 (11 - 3 = 8) but not
            // after level 12. The gap is measured only when a purchase happens; a bike that is
            // never reached shows up in the count after the loop.
            EXPECT_LE(number - lastPurchase, 8) << toBuy[next]->Name();
            lastPurchase = number;
            ++next;
        }
    }
    EXPECT_EQ(next, toBuy.size()) << "every cash bike is bought within the campaign";
}

TEST_F(GameContent, TheRecommendedPowerIsWithinReachOfTheBikeOnHand) {
    // The best bike a winner can own by each level, fully upgraded, meets its recommendation.
    int cash = data->InitialCash();
    int bestMaxPower = 0;
    // The free bike needs no cash, so its fully upgraded power is what the player has at level 1.
    for (const auto& bike : data->ShopBikes()) {
        if (bike->ClaimType == M::BikeClaimType::Free) {
            bestMaxPower = std::max(bestMaxPower, bike->MaxPower);
        }
    }
    for (int number = 1; number <= data->MaxLevel(); ++number) {
        // The check comes before this level's prize is added, so a bike paid for by winning level
        // 5 helps from level 6 on. The recommendation takes the level's number, counted from 1,
        // while GetLevel takes the index.
        EXPECT_LE(data->GetLevelRecommendPowerRate(number), bestMaxPower) << "level " << number;
        cash += data->GetLevel(number - 1)->Top1;
        // Here several bikes can be bought after one level, in sheet order, but only those that
        // raise the best maximum power. Each purchase is paid from the same cash, so an early one
        // can delay a stronger bike.
        for (const auto& bike : data->ShopBikes()) {
            if (bike->ClaimType == M::BikeClaimType::Cash && bike->MaxPower > bestMaxPower &&
                cash >= bike->Price) {
                cash -= bike->Price;
                bestMaxPower = bike->MaxPower;
            }
        }
    }
}

TEST_F(GameContent, NewProfileFromTheConstants) {
    auto& manager =
        engine::GameObject::Create("Persistence").AddComponent<DataPersistenceManager>();
    // The profile is read only after Initialize, with nothing else done to it, so the values
    // compared are those of a fresh start.
    manager.Initialize();
    const UserInfo& profile = UserInfo::Instance();
    EXPECT_EQ(profile.currentBikeID, data->InitialBikeID());
    EXPECT_EQ(profile.Cash(), data->InitialCash());
    EXPECT_TRUE(profile.IsOwnedBike(data->InitialBikeID()));
    EXPECT_EQ(profile.riderPartInfo.selectedHelmetID, data->InitialHelmetID());
    EXPECT_EQ(profile.riderPartInfo.selectedSuitID, data->InitialSuitID());
    const UserBikeData* bike = profile.GetBikeById(data->InitialBikeID());
    ASSERT_TRUE(bike);
    // The starter's rate equals the sheet's base Power, which means a new profile begins with no
    // upgrade counted in.
    EXPECT_EQ(bike->PowerRate(), data->GetItemById<M::Bike>(data->InitialBikeID())->Power);
    // Index -1 lies just before the first level's index 0, so the next level asked about is level
    // 1.
    EXPECT_TRUE(data->IsPowerRateSufficientForNextLevel(-1)) << "level 1 is open to the starter";
}

}  // namespace
