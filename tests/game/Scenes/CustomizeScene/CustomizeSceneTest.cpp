/*
 * Exercises the skin screen of one bike: which tiles, buttons and hint it shows, and what viewing,
 * buying and notifications change. Tests open the screen through the garage world, act on it as
 * its buttons would, and compare three things: the screen's own state, the bike in the user
 * profile, and the notifications and sounds the world recorded. Viewing a skin and wearing it are
 * kept apart: an unowned skin is only put on view, while an owned one is equipped as soon as it is
 * selected.
 */
#include "game/Scenes/CustomizeScene/CustomizeScene.h"

#include <gtest/gtest.h>

#include <string>

#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GarageScreensWorld.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {

using garage_test::GarageWorld;

class CustomizeSceneTest : public ::testing::Test {
protected:
    CustomizeScene& Screen() { return w.Open<CustomizeScene>(ScenePath::CustomizeScene); }
    // The result is dereferenced unchecked, so the world's profile must contain bike 1001.
    UserBikeData& Bike() { return *UserInfo::Instance().GetBikeById(1001); }
    // An empty or destroyed reference counts as not shown. activeSelf() reads the object's own
    // switch, not that of its parents.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // "selected"/"normal" border, then "+lock" when a lock mark shows.
    static std::string Marks(const SkinItem& tile) {
        // Both borders are added independently, so a tile wrongly showing the two reads
        // "selectednormal" and fails the comparison. A normal border with either lock mark reads
        // "normal+lock".
        const TileMarks& m = tile.marks;
        std::string text = Shown(m.selectedBorderGO) ? "selected" : "";
        text += Shown(m.normalBorderGO) ? "normal" : "";
        text += Shown(m.selectedLockedGO) || Shown(m.normalLockedGO) ? "+lock" : "";
        return text;
    }
    std::string TileMarksOf(const CustomizeScene& screen, int id) {
        const auto& cache = screen.itemsCache();
        const auto found = cache.find(id);
        // A missing or destroyed tile gives a text that matches no expected marks, so the test
        // fails with a readable message instead of dereferencing null.
        return found != cache.end() && found->second ? Marks(*found->second) : "<no tile>";
    }

    GarageWorld w;
};

TEST_F(CustomizeSceneTest, ListsTheBikesSkinsWithTheEquippedOneOnViewAndNoButtons) {
    CustomizeScene& screen = Screen();
    ASSERT_EQ(screen.skins().size(), 3u);
    EXPECT_EQ(screen.itemsCache().size(), 3u);
    EXPECT_EQ(TileMarksOf(screen, 2001), "selected");
    EXPECT_EQ(TileMarksOf(screen, 2004), "normal+lock");
    EXPECT_FALSE(Shown(screen.buyButton));
    EXPECT_FALSE(Shown(screen.watchAdBtn));
    // Owned: the hint points at the first skin still to get.
    EXPECT_EQ(screen.recommendTarget(), &screen.itemsCache().at(2004)->gameObject());
}

TEST_F(CustomizeSceneTest, ViewingASkinNotOwnedShowsItsPriceAndTheAdButtonAsTheSwitchSays) {
    struct Case {
        bool adSwitch;
        bool adButton;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.adSwitch ? "ad switch on" : "ad switch off");
        QuenloSDK::QN_Data::SetAdsUnlockCostume(c.adSwitch);
        CustomizeScene& screen = Screen();
        screen.OnSelectSkin(2004, nullptr);
        EXPECT_EQ(screen.priceLabel->text(), "1,500");
        EXPECT_TRUE(Shown(screen.buyButton));
        EXPECT_EQ(Shown(screen.watchAdBtn), c.adButton);
        EXPECT_EQ(screen.recommendTarget(), screen.watchAdBtn.get());
        EXPECT_EQ(TileMarksOf(screen, 2004), "selected+lock");
        EXPECT_EQ(TileMarksOf(screen, 2001), "normal");
        // Only on view: the bike still wears its own skin.
        EXPECT_EQ(Bike().SelectedSkinID, 2001);
        // Closing and stepping 40 frames ends this pass, so the next one opens the screen again
        // under the other switch value.
        w.nav->Close();
        w.Step(40);
    }
    // The last pass left the switch off; it is turned on again here.
    QuenloSDK::QN_Data::SetAdsUnlockCostume(true);
    EXPECT_TRUE(w.data.Posted("OnSelectSkin{skinID=2004}"));
    // One selection per pass, two passes, so two sounds.
    EXPECT_EQ(w.Count("bike_change"), 2);
}

TEST_F(CustomizeSceneTest, BuyingPaysUnlocksAndEquipsTheSkin) {
    CustomizeScene& screen = Screen();
    screen.OnSelectSkin(2005, nullptr);
    screen.OnBuySkin();
    EXPECT_EQ(UserInfo::Instance().Cash(), 10000 - 800);
    EXPECT_TRUE(Bike().IsOwnedSkin(2005));
    EXPECT_EQ(Bike().SelectedSkinID, 2005);
    EXPECT_FALSE(Shown(screen.buyButton));
    EXPECT_FALSE(Shown(screen.watchAdBtn));
    EXPECT_EQ(TileMarksOf(screen, 2005), "selected");
    // The purchase is announced once, with the skin as the first item of that reward.
    ASSERT_EQ(w.data.shownRewards.size(), 1u);
    EXPECT_EQ(w.data.shownRewards[0][0].ItemId, 2005);
    EXPECT_TRUE(w.data.Posted("OnUnlockSkin{skinID=2005}"));
}

TEST_F(CustomizeSceneTest, TooLittleCashOrAFailedAdChangesNothing) {
    CustomizeScene& screen = Screen();
    // One short of the 1,500 price, the nearest amount that must still be refused.
    UserInfo::Instance().SetCash(1499);
    screen.OnSelectSkin(2004, nullptr);
    screen.OnBuySkin();
    w.Step(30);
    EXPECT_TRUE(w.nav->IsCurrentPopup(ScenePath::NotEnoughCashPopup));
    screen.OnAdsBuy();  // no ads service: the ad fails
    w.Step(5);
    EXPECT_FALSE(Bike().IsOwnedSkin(2004));
    EXPECT_EQ(Bike().SelectedSkinID, 2001);
    EXPECT_EQ(UserInfo::Instance().Cash(), 1499);
    EXPECT_TRUE(w.data.shownRewards.empty());
}

TEST_F(CustomizeSceneTest, ATabChangeAndShowingAgainReturnTheViewToTheEquippedSkin) {
    CustomizeScene& screen = Screen();
    screen.OnSelectSkin(2004, nullptr);
    // Taken after opening and selecting, so clicks from those steps do not affect the comparison
    // below.
    const int clicks = w.Count("click");
    screen.OnTabChanged(nullptr);
    EXPECT_EQ(w.Count("click"), clicks);  // the first change after showing is silent
    EXPECT_EQ(screen.currentSelectedSkin()->id(), 2001);
    EXPECT_EQ(TileMarksOf(screen, 2001), "selected");
    EXPECT_FALSE(Shown(screen.buyButton));
    screen.OnTabChanged(nullptr);
    EXPECT_EQ(w.Count("click"), clicks + 1);
}

TEST_F(CustomizeSceneTest, RebuildingTheListLeavesNoDestroyedTileInTheCache) {
    CustomizeScene& screen = Screen();
    for (int i = 0; i < 3; ++i) {
        // Each post rebuilds the list, and the two frames let the replaced tiles really be
        // destroyed. The cache must then hold three live references, one per skin.
        NotificationCenter::Instance().Post(NT::UpdateSelectedBike);
        w.Step(2);
    }
    EXPECT_EQ(screen.itemsCache().size(), 3u);
    for (const auto& [id, tile] : screen.itemsCache()) {
        EXPECT_TRUE(tile) << "skin " << id;
    }
    // A tile's unlock still reaches the screen after the rebuilds.
    Bike().OwnedSkinIDs = {2001, 2004};
    NotificationCenter::Instance().Post(NT::OnUnlockSkin, NotificationData{{"skinID", 2004}});
    EXPECT_EQ(screen.recommendTarget(), &screen.itemsCache().at(2005)->gameObject());
}

TEST_F(CustomizeSceneTest, WithEverySkinOwnedNoButtonShowsAndTheHintRestsOnAnOwnedSkin) {
    Bike().OwnedSkinIDs = {2001, 2004, 2005};
    CustomizeScene& screen = Screen();
    // 2001 is equipped at the start, so it comes last: by then 2005 is worn, and selecting 2001 is
    // a real change.
    for (const int id : {2004, 2005, 2001}) {
        screen.OnSelectSkin(id, nullptr);
        EXPECT_EQ(Bike().SelectedSkinID, id) << "viewing an owned skin equips it";
        EXPECT_FALSE(Shown(screen.buyButton));
        EXPECT_FALSE(Shown(screen.watchAdBtn));
        bool onOwnedTile = false;
        for (const auto& [skin, tile] : screen.itemsCache()) {
            // The hint may rest on whichever tile the screen picks, so the loop accepts a match
            // with any of them.
            onOwnedTile |= screen.recommendTarget() == &tile->gameObject();
        }
        EXPECT_TRUE(onOwnedTile);
    }
}

}  // namespace
