/*
 * Drives the one shared UserInfo profile through cash, rewards, unlocks, selection, loading and
 * saving, over the rows of TestSheets::Small(). SetUp loads those rows into the DataWorld, a test
 * then calls the profile, and the effects are read back from three places: the profile's own
 * fields, the posts, metrics and shown rewards that the DataWorld records, and the racing kit's
 * settings and runtime data. The profile and the kit hub are process-wide, so the tests rely on
 * the DataWorld member to reset the profile and install a hub around each of them.
 */
#include "game/Scripts/User/UserInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scripts/DataPersistence/UserData.h"
#include "game/support/DataWorld.h"
#include "support/TempFolder.h"

namespace {

using game_test::DataWorld;
using game_test::TestSheets;
namespace M = Data::Model;

M::RewardItem Reward(int id, int quantity = 1) {
    M::RewardItem reward;
    reward.ItemId = id;
    reward.Quantity = quantity;
    return reward;
}

class Profile : public testing::Test {
protected:
    // Whatever was posted during the load is dropped here, so a test can compare the whole of
    // posts with the exact list it expects.
    void SetUp() override {
        w.LoadSheets(TestSheets::Small());
        w.posts.clear();
    }
    UserInfo& profile() { return UserInfo::Instance(); }
    // The lookup is dereferenced unchecked, so the id must be a Bike row of the loaded sheets:
    // 1001 or 1002 with Small().
    const M::Bike& bike(int id) { return *w.data().GetItemById<M::Bike>(id); }
    // Counts the log lines that contain the text, not those equal to it. The log runs on through a
    // test, so a caller that wants the effect of one call takes the difference of two counts.
    std::ptrdiff_t Count(const std::string& text) const {
        const auto lines = w.world.logLines();
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    // Needs a hub in place, because Instance() is dereferenced unchecked.
    static VOXA::MobileControlType kitControls() {
        return VOXA::VOXACore::Instance()->InputSettings().mobileControlType;
    }

    // gtest builds a new fixture for each test, so a profile changed by one test does not reach
    // the next.
    DataWorld w;
};

TEST_F(Profile, NewProfileIsEmpty) {
    // Zero although the sheets hold an InitialCash of 500: loading the sheets alone does not fill
    // the profile.
    EXPECT_EQ(profile().Cash(), 0);
    EXPECT_TRUE(profile().ownedBikeData.empty());
    EXPECT_FALSE(profile().DailyRewardInfo);
    EXPECT_EQ(profile().level, 0);
    EXPECT_TRUE(profile().CanForceInternet());
}

// Sums stop at the ends of int: max + 5 stays max, and (min + 1) - 10 stays min. The five calls
// give five posts, the one that leaves the cash at max included.
TEST_F(Profile, CashSetterAlwaysPostsAndAddingNeverWraps) {
    profile().SetCash(0);
    // Cash was 0 already, so this post shows that the setter does not skip an unchanged value.
    EXPECT_EQ(w.posts, (std::vector<std::string>{"UpdateResource{id=1000}"}));
    profile().AddCash(std::numeric_limits<int>::max());
    profile().AddCash(5);
    EXPECT_EQ(profile().Cash(), std::numeric_limits<int>::max());
    profile().SetCash(std::numeric_limits<int>::min() + 1);
    profile().AddCash(-10);
    EXPECT_EQ(profile().Cash(), std::numeric_limits<int>::min());
    EXPECT_EQ(w.posts.size(), 5u);
}

TEST_F(Profile, CashRewardAddsTheQuantity) {
    profile().SetCash(100);
    // 1000 is the Cash row of the Resource sheet, so the quantity goes to the balance: 100 + 250 =
    // 350.
    profile().AddRewardItem(Reward(1000, 250));
    EXPECT_EQ(profile().Cash(), 350);
    profile().AddRewardItem(Reward(99));  // remove-ads pseudo item: nothing
    // 5555 is in no sheet: the reward is logged and otherwise dropped, leaving the cash at 350.
    profile().AddRewardItem(Reward(5555));
    EXPECT_EQ(profile().Cash(), 350);
    EXPECT_TRUE(w.world.Logged("Cannot Find item ID 5555"));
}

TEST_F(Profile, UnlockBikeMakesARecordPostsAndDropsTheAdRecord) {
    // Asking for the record creates it, which gives the unlock something to remove.
    profile().GetShopVehicleData(1002).AdsViewedCount = 2;
    profile().UnlockBike(bike(1002), true);
    const UserBikeData* record = profile().GetBikeById(1002);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsUnlocked);
    EXPECT_EQ(record->DefinitionID, "bike_b");
    // 2002 is the DefaultBodyMaterial of bike 1002 in Small(), so a fresh record owns and wears
    // that skin.
    EXPECT_EQ(record->OwnedSkinIDs, (std::vector<int>{2002}));
    EXPECT_EQ(record->SelectedSkinID, 2002);
    EXPECT_EQ(w.posts, (std::vector<std::string>{"OnUnlockBike{bikeID=1002}"}));
    EXPECT_EQ(w.metrics, (std::vector<std::string>{"unlock_new_bike"}));
    ASSERT_EQ(w.shownRewards.size(), 1u);
    EXPECT_EQ(w.shownRewards[0][0].ItemId, 1002);
    EXPECT_FALSE(profile().ownedShopVehicleData.Contains(1002));
    EXPECT_EQ(profile().currentBikeID, 0) << "the current bike does not change";
}

TEST_F(Profile, UnlockingAnOwnedBikeDoesNothing) {
    profile().UnlockBike(bike(1002), false);
    // Both lists are emptied after the first unlock, so that anything found in them below could
    // only come from the second attempt, which arrives as a reward.
    w.posts.clear();
    w.metrics.clear();
    profile().GetShopVehicleData(1002).AdsViewedCount = 1;
    profile().AddRewardItem(Reward(1002));
    EXPECT_TRUE(w.posts.empty());
    EXPECT_TRUE(w.metrics.empty());
    EXPECT_TRUE(profile().ownedShopVehicleData.Contains(1002)) << "its ad record stays";
}

// Skin 2003 belongs to bike 1002 but is not its default. The reward makes the bike's record with
// the default 2002 first, then adds and selects 2003; the later unlock turns the same bike to
// owned without resetting the skins.
TEST_F(Profile, SkinOfABikeNotHeldMakesALockedRecordThatTheUnlockKeeps) {
    profile().AddRewardItem(Reward(2003));
    const UserBikeData* record = profile().GetBikeById(1002);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsUnlocked);
    // A record alone does not mean ownership; IsUnlocked decides, so GetBikeById() can return a
    // bike that IsOwnedBike() denies.
    EXPECT_FALSE(profile().IsOwnedBike(1002));
    EXPECT_EQ(record->OwnedSkinIDs, (std::vector<int>{2002, 2003}));
    EXPECT_EQ(record->SelectedSkinID, 2003);

    profile().UnlockBike(bike(1002), false);
    // Looked up again, so the checks do not depend on a pointer taken before the unlock.
    record = profile().GetBikeById(1002);
    EXPECT_TRUE(profile().IsOwnedBike(1002));
    EXPECT_EQ(record->OwnedSkinIDs, (std::vector<int>{2002, 2003}));
    EXPECT_EQ(record->SelectedSkinID, 2003);
}

TEST_F(Profile, RiderPartUnlockOwnsAndWearsWithoutAPost) {
    profile().AddRewardItem(Reward(4002));
    profile().AddRewardItem(Reward(4102));
    EXPECT_TRUE(profile().IsOwnedRiderPart(4002));
    EXPECT_EQ(profile().GetSelectedRiderPart(M::RiderType::Helmet), 4002);
    EXPECT_EQ(profile().GetSelectedRiderPart(M::RiderType::Suit), 4102);
    EXPECT_TRUE(w.posts.empty());
    EXPECT_EQ(w.metrics, (std::vector<std::string>{"unlock_new_costume", "unlock_new_costume"}));
    // A part that is already owned adds no third metric.
    profile().AddRewardItem(Reward(4002));
    EXPECT_EQ(w.metrics.size(), 2u);
}

// The result of SetSelectedRiderPart() is false just for the part already worn; true does not
// prove a change. Asking for 4002, which is not owned, gives true and leaves helmet 4001 on, and
// type 5, which is neither helmet nor suit, gives true and leaves the suit at 0.
TEST_F(Profile, RiderPartSelectionRules) {
    profile().riderPartInfo.ownedRiderPartIds = {4001, 4101};
    profile().riderPartInfo.selectedHelmetID = 4001;
    EXPECT_FALSE(profile().SetSelectedRiderPart(4001, M::RiderType::Helmet, true)) << "selected";
    EXPECT_TRUE(profile().SetSelectedRiderPart(4002, M::RiderType::Helmet, true)) << "not owned";
    EXPECT_EQ(profile().riderPartInfo.selectedHelmetID, 4001);
    EXPECT_TRUE(profile().SetSelectedRiderPart(4101, static_cast<M::RiderType>(5), false));
    EXPECT_EQ(profile().riderPartInfo.selectedSuitID, 0);
    EXPECT_TRUE(profile().SetSelectedRiderPart(4101, M::RiderType::Suit, true));
    EXPECT_EQ(profile().riderPartInfo.selectedSuitID, 4101);
    // An unknown type reads as the helmet, hence 4001 here, and hence suit 4101 does not count as
    // selected under type 5 below.
    EXPECT_EQ(profile().GetSelectedRiderPart(static_cast<M::RiderType>(5)), 4001);
    EXPECT_TRUE(profile().CheckSelectedRiderPart(4101, M::RiderType::Suit));
    EXPECT_FALSE(profile().CheckSelectedRiderPart(4101, static_cast<M::RiderType>(5)));
}

// Two fields move separately: selectedBikeID takes any id asked for, while currentBikeID and the
// kit's SelectedVehicle wait until the bike is owned.
TEST_F(Profile, SetCurrentBikeOnlyMovesToAnOwnedBike) {
    profile().SetCurrentBike(1002);
    EXPECT_EQ(profile().selectedBikeID, 1002);
    EXPECT_EQ(profile().currentBikeID, 0);
    EXPECT_FALSE(VOXA::VOXACore::runtimeData.SelectedVehicle);

    profile().UnlockBike(bike(1002), false);
    profile().SetCurrentBike(1002);
    EXPECT_EQ(profile().currentBikeID, 1002);
    ASSERT_TRUE(VOXA::VOXACore::runtimeData.SelectedVehicle);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle->ID(), "bike_b");
    EXPECT_EQ(profile().CurrentBike(), profile().GetBikeById(1002));
    EXPECT_EQ(profile().GetBikeByUid("bike_b"), profile().GetBikeById(1002));
    // The definition ID is matched with its case.
    EXPECT_FALSE(profile().GetBikeByUid("BIKE_B"));
}

TEST_F(Profile, TutorialRecordsAreMadeOnFirstAsk) {
    EXPECT_FALSE(profile().IsTutorialCompleted(TutorialStepEnum::BrakeButton));
    // The reference points into the profile, so setting isCompleted through it is what the next
    // question about the brake button (step 6) sees.
    TutorialData& record = profile().GetTutorialData(6);
    EXPECT_EQ(record, (TutorialData{6, 0, false}));
    record.isCompleted = true;
    EXPECT_TRUE(profile().IsTutorialCompleted(TutorialStepEnum::BrakeButton));
    profile().SetTutorialData(2, 3);
    // A second call for step 2 overwrites the sub-step, 3 becoming 4.
    profile().SetTutorialData(2, 4);
    EXPECT_EQ(*profile().tutorialData.Find(2), (TutorialData{2, 4, false}));
}

TEST_F(Profile, RemoveAdsAndControlTypeReachTheirStores) {
    profile().SetRemoveAds(true);
    EXPECT_TRUE(profile().RemoveAds);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoveAds", -1), 1);
    profile().SetControlType(2);
    EXPECT_EQ(profile().controlType, 2);
    EXPECT_EQ(kitControls(), VOXA::MobileControlType::Tilt);
}

TEST_F(Profile, TheCurrentBikesDefinitionIsTheKitsSelectedVehicle) {
    profile().UnlockBike(bike(1001), false);
    profile().UnlockBike(bike(1002), false);
    profile().SetCurrentBike(1001);
    // Compares pointers, so an equal copy of the definition would not pass.
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle, w.vehicles()[0]) << "the catalogue's";
    profile().SetCurrentBike(1002);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle, w.vehicles()[1]);

    // A bike the kit has no vehicle for leaves nothing selected, never the previous bike.
    w.vehicles().erase(w.vehicles().begin());
    profile().SetCurrentBike(1001);
    // The profile still moves to the owned bike; the kit's selection alone is left empty.
    EXPECT_EQ(profile().currentBikeID, 1001);
    EXPECT_FALSE(VOXA::VOXACore::runtimeData.SelectedVehicle);
    EXPECT_TRUE(
        w.world.Logged("the racing kit has no vehicle with the ID \"bike_a\" of bike 1001"));
}

TEST_F(Profile, ControlTypeReachesTheKitsInputSettings) {
    struct Case {
        int type;
        VOXA::MobileControlType expected;
        bool warned;
    };
    // Types 0 to 2 map to a control; 3 and -1 lie just outside that range and fall back to touch
    // with a warning.
    const Case cases[] = {
        {0, VOXA::MobileControlType::Touch, false}, {1, VOXA::MobileControlType::Wheel, false},
        {2, VOXA::MobileControlType::Tilt, false},  {3, VOXA::MobileControlType::Touch, true},
        {-1, VOXA::MobileControlType::Touch, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string warning =
            "Unknown control type " + std::to_string(c.type) + "; the touch controls are used";
        for (const bool throughLoad : {false, true}) {
            SCOPED_TRACE(throughLoad ? "LoadData" : "SetControlType");
            // Starting from Wheel means that the Touch and Tilt cases pass only if the call really
            // writes the setting.
            VOXA::VOXACore::Instance()->InputSettings().mobileControlType =
                VOXA::MobileControlType::Wheel;
            // Both routes log the same text, so type 3 warns twice over the inner loop; the
            // difference isolates one call.
            const auto warningsBefore = Count(warning);
            if (throughLoad) {
                UserData record;
                record.ControlType = c.type;
                profile().LoadData(record);
            } else {
                profile().SetControlType(c.type);
            }
            EXPECT_EQ(profile().controlType, c.type) << "the profile keeps what it was given";
            EXPECT_EQ(kitControls(), c.expected);
            EXPECT_EQ(Count(warning) - warningsBefore, c.warned ? 1 : 0);
        }
    }
}

TEST_F(Profile, WithoutTheKitsSettingsTheControlTypeIsOnlyKept) {
    const test::TempFolder empty;
    // Without a hub instance the kit would look for its packaged settings, so the root points at
    // an empty folder and the cached assets are cleared as well.
    engine::Resources::SetContentRoot(empty.path().string());
    VOXA::KitAssets::Clear();
    VOXA::VOXACore::SetInstance(nullptr);
    profile().SetControlType(1);
    // The root is process-wide, so it goes back before the checks.
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    EXPECT_EQ(profile().controlType, 1);
    EXPECT_TRUE(
        w.world.Logged("Control type 1 not applied: the racing kit's settings are missing"));
}

TEST_F(Profile, LoadAndSaveHandOverEveryField) {
    UserData record;
    record.Cash = 1234;
    record.CurrentBikeID = 1002;
    record.curLevel = 7;
    record.ControlType = 1;
    record.AdInterInfo = AdInterInfo{5, 3, 2, 99};
    record.OwnedBikeData.Set(1002, UserBikeData(1002));
    record.DailyRewardInfo.received = {1, 2};
    // 42 is no bike of the sheets; it marks a field that the load must leave alone.
    profile().selectedBikeID = 42;
    profile().LoadData(record);

    EXPECT_EQ(profile().Cash(), 1234);
    EXPECT_TRUE(w.posts.empty()) << "a load writes cash without a post";
    EXPECT_EQ(profile().level, 7);
    EXPECT_EQ(profile().adInterInfo, (AdInterInfo{5, 0, 2, 99})) << "per-session count reset";
    EXPECT_EQ(kitControls(), VOXA::MobileControlType::Wheel);
    EXPECT_EQ(profile().selectedBikeID, 42) << "run-time fields untouched";
    ASSERT_TRUE(profile().DailyRewardInfo);

    UserData out;
    profile().SaveData(out);
    // The load set the per-session count from 3 to 0, so the expected record needs the same change
    // before the two are compared as JSON.
    record.AdInterInfo.adInterPerSession = 0;
    EXPECT_EQ(UserDataToJson(out), UserDataToJson(record));
}

}  // namespace
