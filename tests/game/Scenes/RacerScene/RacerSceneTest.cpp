/*
 * Drives the rider gear screen inside a garage world and checks which tile is marked, which gear
 * is worn or only previewed, and what buying or a failed ad changes. Tests open the screen first,
 * then choose a part by posting a notification that the screen answers. Worn gear and cash live in
 * the shared user profile, while sounds, rewards and metrics are read back from the world. Parts
 * 4001 and 4002 are helmets, 4101 to 4103 are suits.
 */
#include "game/Scenes/RacerScene/RacerScene.h"

#include <gtest/gtest.h>

#include <string>

#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GarageScreensWorld.h"
#include "game/Scenes/RacerScene/RiderPartEntry.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {

using Data::Model::RiderType;
using garage_test::GarageWorld;

class RacerSceneTest : public ::testing::Test {
protected:
    RacerScene& Screen() { return w.Open<RacerScene>(ScenePath::RacerScene); }
    // An unset reference reads the same as an inactive object: not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The search includes inactive entries, so the one active in the hierarchy is taken as the tab
    // on display. Returns null when none is, which is why callers assert on it first.
    RiderPartEntry* ShownEntry() {
        for (RiderPartEntry* entry :
             w.nav->GetRoot(ScenePath::RacerScene)->GetComponentsInChildren<RiderPartEntry>(true)) {
            if (entry->gameObject().activeInHierarchy()) {
                return entry;
            }
        }
        return nullptr;
    }
    // Goes through the notification center instead of a tile, so the screen must already be open
    // to hear it.
    static void Choose(int id, RiderType type) {
        NotificationCenter::Instance().Post(NT::OnSelectRiderPart,
                                            NotificationData{{"partID", id}, {"type", type}});
    }
    // Turns a tile's active marks into text that can be compared, for example "normal+lock" for an
    // unselected tile with a lock. If both borders were active it would read "selectednormal", so
    // an exact comparison catches that too.
    static std::string Marks(const RiderPartItem& tile) {
        const TileMarks& m = tile.marks;
        std::string text = Shown(m.selectedBorderGO) ? "selected" : "";
        text += Shown(m.normalBorderGO) ? "normal" : "";
        text += Shown(m.selectedLockedGO) || Shown(m.normalLockedGO) ? "+lock" : "";
        return text;
    }

    GarageWorld w;
};

TEST_F(RacerSceneTest, ShowsTheHelmetTabWithTheWornHelmetAndNoButtons) {
    RacerScene& screen = Screen();
    ASSERT_NE(screen.currentRiderPart(), nullptr);
    EXPECT_EQ(screen.currentRiderPart()->id(), 4001);
    EXPECT_FALSE(Shown(screen.buyButton));
    EXPECT_FALSE(Shown(screen.watchAdBtn));
    RiderPartEntry* entry = ShownEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->PartType(), RiderType::Helmet);
    EXPECT_EQ(entry->partItemsCache().size(), 2u);
    EXPECT_EQ(Marks(*entry->partItemsCache().at(4001)), "selected");
    EXPECT_EQ(Marks(*entry->partItemsCache().at(4002)), "normal+lock");
    // The hint points at the first helmet still to get.
    EXPECT_EQ(entry->recommendTarget(), &entry->partItemsCache().at(4002)->gameObject());
}

TEST_F(RacerSceneTest, ChoosingPartsEquipsOwnedOnesWithTheirSoundAndPreviewsTheRest) {
    RacerScene& screen = Screen();
    UserInfo& profile = UserInfo::Instance();
    // Ownership is granted directly, without a purchase, so that choosing 4002 below equips it.
    profile.riderPartInfo.ownedRiderPartIds.push_back(4002);
    struct Case {
        int part;
        RiderType type;
        int helmet, suit;
        int helmetSounds, suitSounds;
        bool buy;
    };
    // The cases run in order on one profile, and the sound counts are running totals: the helmet's
    // 1 in the last case is left from the one before. In that last case the suit sound plays and
    // the buttons appear, but the profile keeps 4101.
    const Case cases[] = {
        {4001, RiderType::Helmet, 4001, 4101, 0, 0, false},  // already worn: no sound
        {4002, RiderType::Helmet, 4002, 4101, 1, 0, false},  // owned: equipped
        {4103, RiderType::Suit, 4002, 4101, 1, 1, true},     // not owned: preview only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.part));
        Choose(c.part, c.type);
        EXPECT_EQ(profile.GetSelectedRiderPart(RiderType::Helmet), c.helmet);
        EXPECT_EQ(profile.GetSelectedRiderPart(RiderType::Suit), c.suit);
        EXPECT_EQ(w.Count("helmet_change"), c.helmetSounds);
        EXPECT_EQ(w.Count("suit_change"), c.suitSounds);
        EXPECT_EQ(Shown(screen.buyButton), c.buy);
        EXPECT_EQ(Shown(screen.watchAdBtn), c.buy);
    }
    // 1200 with no group separator on this screen.
    EXPECT_EQ(screen.priceLabel->text(), "1200");
}

TEST_F(RacerSceneTest, BuyingPaysAndEquipsWhileTooLittleCashOpensThePopup) {
    RacerScene& screen = Screen();
    UserInfo& profile = UserInfo::Instance();
    Choose(4103, RiderType::Suit);
    // One short of the price of 1200, the largest balance that must still be refused.
    profile.SetCash(1199);
    screen.OnBuyRiderPart();
    w.Step(30);
    EXPECT_TRUE(w.nav->IsCurrentPopup(ScenePath::NotEnoughCashPopup));
    EXPECT_FALSE(profile.IsOwnedRiderPart(4103));
    w.nav->Close();
    w.Step(30);
    // Enough this time: 1300 - 1200 leaves the 100 checked below.
    profile.SetCash(1300);
    screen.OnBuyRiderPart();
    EXPECT_EQ(profile.Cash(), 100);
    EXPECT_TRUE(profile.IsOwnedRiderPart(4103));
    EXPECT_EQ(profile.GetSelectedRiderPart(RiderType::Suit), 4103);
    EXPECT_FALSE(Shown(screen.buyButton));
    // Exactly one reward also shows that the refused attempt above gave none. The assert stops the
    // test before the next line indexes an empty list.
    ASSERT_EQ(w.data.shownRewards.size(), 1u);
    EXPECT_EQ(w.data.shownRewards[0][0].ItemId, 4103);
    EXPECT_NE(std::find(w.data.metrics.begin(), w.data.metrics.end(), "unlock_new_costume"),
              w.data.metrics.end());
}

TEST_F(RacerSceneTest, AFailedAdUnlocksNothingAndSendsNoEvent) {
    RacerScene& screen = Screen();
    Choose(4102, RiderType::Suit);
    screen.OnAdsBuy();
    w.Step(5);
    EXPECT_FALSE(UserInfo::Instance().IsOwnedRiderPart(4102));
    // Looks for the two unlock events by name because other metrics may have been recorded along
    // the way.
    for (const std::string& metric : w.data.metrics) {
        EXPECT_NE(metric, "ads_reward_unlock_costume");
        EXPECT_NE(metric, "unlock_new_costume");
    }
}

TEST_F(RacerSceneTest, TheSuitTabRebuildsItsListAndPutsTheWornGearBack) {
    RacerScene& screen = Screen();
    Choose(4002, RiderType::Helmet);  // a preview: not owned
    int updates = 0;
    NotificationCenter::Instance().Add(
        NT::UpdateSelectedBike,
        NotificationCenter::UpdateDelegator::Bind(this, 1, [&] { ++updates; }));
    // Index 1 is the suit tab. Leaving the helmet tab has to drop the previewed 4002, so the
    // profile is expected to hold 4001 afterwards.
    screen.tabControler->SelectTab(1);
    w.Step(2);
    RiderPartEntry* entry = ShownEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->PartType(), RiderType::Suit);
    EXPECT_EQ(entry->partItemsCache().size(), 3u);
    EXPECT_EQ(screen.currentRiderPart()->id(), 4101);
    // A lower bound, so the test does not depend on how many times the rebuild posts the update.
    EXPECT_GE(updates, 1);
    EXPECT_EQ(UserInfo::Instance().GetSelectedRiderPart(RiderType::Helmet), 4001);
    // The cache must hold live tiles after the rebuild, not references to ones that were destroyed
    // with the old list.
    for (const auto& [id, tile] : entry->partItemsCache()) {
        EXPECT_TRUE(tile) << "part " << id;
    }
    // Matched by this and 1, as in Add. The added callback captures a local by reference, so it
    // must not outlive the test.
    NotificationCenter::Instance().Remove(
        NT::UpdateSelectedBike, NotificationCenter::UpdateDelegator::Bind(this, 1, nullptr));
}

}  // namespace
