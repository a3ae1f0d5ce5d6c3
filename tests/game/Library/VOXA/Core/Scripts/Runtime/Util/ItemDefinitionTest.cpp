/*
 * Checks how items are identified, unlocked and loaded. Unlock state is not kept in the item:
 * Unlock, Lock and IsUnlocked work on the list of ids in the shared save data, so the tests look
 * at that list directly as well as at the answers. Further tests cover the id given to an item on
 * loading, the concrete type a reward's file references turn into, and the two-way lookup between
 * countries and their indexes.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceReward.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "support/KitWorld.h"

namespace {

using VOXA::ItemDefinition;
using VOXA::SaveData;

// Counts instead of merely searching, so that an id stored twice shows up as 2 and fails the test.
long Occurrences(const std::string& id) {
    const auto& unlocked = SaveData::Instance().unlockedItems;
    return std::count(unlocked.begin(), unlocked.end(), id);
}

class ItemTest : public ::testing::Test {
protected:
    ItemTest() {
        kit.UseCodeHub();
        item.id.value = "bike_x";
    }
    testing_support::KitWorld kit;
    ItemDefinition item;
};

TEST_F(ItemTest, UnlockAndLockChangeTheSavedListOnce) {
    EXPECT_FALSE(item.IsUnlocked());
    item.Unlock();
    // The second Unlock must find the id already stored and add nothing; the second Lock further
    // down must likewise cope with an id that is no longer there.
    item.Unlock();
    EXPECT_EQ(Occurrences("bike_x"), 1);
    EXPECT_TRUE(item.IsUnlocked());
    item.Lock();
    EXPECT_EQ(Occurrences("bike_x"), 0);
    item.Lock();
    EXPECT_FALSE(item.IsUnlocked());
}

TEST_F(ItemTest, ADefaultItemEntersTheSavedListTheFirstTimeItIsAskedAbout) {
    item.unlockedByDefault = true;
    // Setting the flag alone writes nothing. The first IsUnlocked call stores the id as a side
    // effect, and the second must not store it again.
    EXPECT_EQ(Occurrences("bike_x"), 0);
    EXPECT_TRUE(item.IsUnlocked());
    EXPECT_TRUE(item.IsUnlocked());
    EXPECT_EQ(Occurrences("bike_x"), 1);
    // Locking removes the id but leaves the default flag set, so a lock on such an item lasts only
    // until the next question.
    item.Lock();
    EXPECT_TRUE(item.IsUnlocked());  // the default unlocks it again
}

TEST_F(ItemTest, ABlankIdGetsAGuidAndAGivenOneStays) {
    ItemDefinition blank;
    blank.OnLoaded();
    EXPECT_TRUE(std::regex_match(
        blank.ID(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << blank.ID();
    const std::string first = blank.ID();
    // Loading again must keep the generated id, since saved unlocks refer to items by id and a new
    // one would orphan them.
    blank.OnLoaded();
    EXPECT_EQ(blank.ID(), first);
    item.OnLoaded();
    EXPECT_EQ(item.ID(), "bike_x");
}

TEST_F(ItemTest, ARewardItemLoadsAsTheTypeItsFileNames) {
    VOXA::RaceReward reward;
    ReadFrom(*engine::TryParse(R"({"items": ["VOXA/Vehicles/bike_viper_250.json",
                                            "VOXA/Tracks/CityCircuit.json", null],
                                  "currency": 100})"),
             reward);
    // The null entry keeps its slot, so positions in the file and in the list still agree: vehicle
    // at 0, track at 1, nothing at 2.
    ASSERT_EQ(reward.items.size(), 3u);
    EXPECT_NE(std::dynamic_pointer_cast<VOXA::VehicleDefinition>(reward.items[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<VOXA::TrackDefinition>(reward.items[1]), nullptr);
    EXPECT_EQ(reward.items[2], nullptr);
    EXPECT_EQ(reward.items[0]->ID(), "bike_viper_250");
    // The same file is the same asset for every reference.
    EXPECT_EQ(VOXA::KitAssets::Load<VOXA::VehicleDefinition>("VOXA/Vehicles/bike_viper_250.json"),
              reward.items[0]);
    EXPECT_EQ(reward.currency, 100);
}

TEST(CountrySettings, IndexesBothWays) {
    auto fallback = std::make_shared<VOXA::CountryDefinition>();
    auto a = std::make_shared<VOXA::CountryDefinition>();
    auto b = std::make_shared<VOXA::CountryDefinition>();
    VOXA::CountrySettings settings;
    settings.defaultCountry = fallback;
    settings.countries = {a, b};
    EXPECT_EQ(settings.GetCountryIndex(1), b);
    // With two countries the valid indexes are 0 and 1; either side of that range gives the
    // default country instead of null.
    EXPECT_EQ(settings.GetCountryIndex(2), fallback);
    EXPECT_EQ(settings.GetCountryIndex(-1), fallback);
    EXPECT_EQ(settings.GetCountryIndex(b.get()), 1);
    // The default is not a member of the list, so the reverse lookup gives -1 for it, as it does
    // for a null pointer.
    EXPECT_EQ(settings.GetCountryIndex(fallback.get()), -1);
    EXPECT_EQ(settings.GetCountryIndex(static_cast<const VOXA::CountryDefinition*>(nullptr)), -1);
}

}  // namespace
