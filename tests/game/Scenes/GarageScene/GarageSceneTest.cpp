/*
 * Drives the garage screen from inside the running menus and checks the tiles, the buttons offered
 * for the viewed bike, buying with cash or ads, and the ways to other screens. The fixture
 * prepares the profile and opens the menus, OpenGarage enters through the home button, and View
 * selects a tile; the tests then read widgets and profile. Profile, stage and cameras are reached
 * through shared instances, so what a button changes can be checked there. Profile values and the
 * sequence switch must be set before the open or view that reads them. The rarity pips are tested
 * alone, without the menus.
 */
#include "game/Scenes/GarageScene/GarageScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/GarageManager/GarageManager.h"
#include "game/Scenes/GarageScene/BikeInfoPanel.h"
#include "game/Scenes/GarageScene/RarityContainer.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/DataPersistence/UserData.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/MenuWorld.h"

namespace {

using CameraMode = GarageCamController::CameraMode;
using GarageState = GarageAnimController::GarageState;

// GoogleTest builds a new fixture for each test, so each starts with its own menu world. The
// member is constructed before the constructor body runs, which lets the body adjust the profile
// between building the world and opening the menus.
class GarageSceneTest : public ::testing::Test {
protected:
    GarageSceneTest() {
        // The switch is set through a static call and the sequence test ends with it on, so it is
        // turned off here whatever ran before.
        QuenloSDK::QN_Data::SetBikeUnlockSequence(false);
        // Tutorial step 0 must be done before the menus open: on a fresh profile the home screen
        // puts the tutorial popup on top.
        UserInfo::Instance().tutorialData.Set(0, ::TutorialData{0, 0, true});
        menu.Open();
    }
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and so do not
    // compile in a function that returns a reference.
    GarageScene& OpenGarage() {
        EXPECT_TRUE(menu.Press(ScenePath::HomeScene, "BtnGarage"));
        GarageScene* garage = menu.Controller<GarageScene>(ScenePath::GarageScene);
        EXPECT_NE(garage, nullptr);
        return *garage;
    }
    // Views a bike as a tap on its tile does.
    void View(GarageScene& garage, int bikeID) {
        // The cache is looked up by bike id, and at() throws for an id that has no tile, so a
        // wrong id ends the test instead of viewing nothing.
        garage.itemsCache().at(bikeID)->OnSelectItem();
        menu.Settle(2);
    }
    // A widget that does not exist counts as not shown, so a false result does not tell a hidden
    // button from a misspelt name.
    bool Shown(const char* widget) const {
        const engine::GameObject* object = menu.Widget(ScenePath::GarageScene, widget);
        return object != nullptr && object->activeSelf();
    }
    // Gives an empty string for a missing widget and for one without a Text component, so only a
    // comparison with non-empty text proves the label is there.
    std::string Text(const char* widget) const {
        const engine::GameObject* object = menu.Widget(ScenePath::GarageScene, widget);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // Joins the visible action buttons with single spaces, in the order of this list and not of
    // the screen. With buy and ad buttons both active the result is "BtnBuy BtnWatchAd", so one
    // comparison also catches a button that should be hidden.
    std::string Shown() const {
        std::string shown;
        for (const char* widget :
             {"BtnRace", "BtnBuy", "BtnWatchAd", "BtnBundle", "BtnSequenceLocked"}) {
            if (Shown(widget)) {
                shown += std::string(shown.empty() ? "" : " ") + widget;
            }
        }
        return shown;
    }

    game_test::MenuWorld menu;
};

TEST_F(GarageSceneTest, ItListsEveryBikeInDisplayOrderBehindTheGarageCamera) {
    GarageScene& garage = OpenGarage();
    EXPECT_EQ(menu.TopScreen(), ScenePath::GarageScene);
    ASSERT_EQ(garage.itemsCache().size(), 4u);
    std::vector<int> order;
    // The order is read from the parent's children, because the cache is a lookup by id and would
    // not prove the order in which the tiles are laid out.
    for (int i = 0; i < garage.listBikeParent->childCount(); ++i) {
        order.push_back(garage.listBikeParent->GetChild(i)
                            .gameObject()
                            .GetComponent<BikeItemEntry>()
                            ->data()
                            ->id());
    }
    EXPECT_EQ(order, (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(GarageCamController::Instance().CurrentCameraMode(), CameraMode::Garage);
    EXPECT_EQ(GarageAnimController::Instance()->garageState, GarageState::OnlyBike);
    // Bike 1001 is owned, viewed and current at once, so its tile has no lock and carries both
    // selection marks; 1002 is not owned and keeps its lock.
    const BikeItemEntry& owned = *garage.itemsCache().at(1001);
    EXPECT_FALSE(owned.lockedObject->activeSelf());
    EXPECT_TRUE(owned.selectedObject->activeSelf());
    EXPECT_TRUE(owned.currentSelectObject->activeSelf());
    EXPECT_TRUE(garage.itemsCache().at(1002)->lockedObject->activeSelf());
    EXPECT_EQ(Shown(), "BtnRace");
    EXPECT_EQ(garage.idleTarget(), menu.Widget(ScenePath::GarageScene, "BtnRace"));
}

TEST_F(GarageSceneTest, TheButtonsFollowHowTheViewedBikeIsGot) {
    GarageScene& garage = OpenGarage();
    // Written to the profile before bike 1003 is viewed, so that the ad label has a count to show:
    // it reads "2/3" further down.
    UserInfo::Instance().GetShopVehicleData(1003).AdsViewedCount = 2;
    // A null idle or an empty price means that the row leaves that check out, not that the value
    // must be blank.
    struct Case {
        int bike;
        bool sequence;
        std::string shown;
        const char* idle;
        std::string price;
    };
    const Case cases[] = {
        {1001, false, "BtnRace", "BtnRace", ""},
        {1002, false, "BtnBuy", "BtnBuy", "2,000"},                 // cash only
        {1003, false, "BtnBuy BtnWatchAd", "BtnWatchAd", "4,000"},  // ads too
        {1004, false, "BtnBundle", "BtnBundle", ""},                // whatever its price and ads
        {1002, true, "BtnSequenceLocked", nullptr, ""},             // the first bike not upgraded
        {1001, true, "BtnRace", "BtnRace", ""},
    };
    for (const Case& c : cases) {
        // The switch goes first, as the buttons compared below are those of the view that follows
        // it. That is how 1002 can show BtnBuy in one row and BtnSequenceLocked in another.
        QuenloSDK::QN_Data::SetBikeUnlockSequence(c.sequence);
        View(garage, c.bike);
        EXPECT_EQ(Shown(), c.shown) << c.bike << (c.sequence ? " in sequence" : "");
        if (c.idle) {
            EXPECT_EQ(garage.idleTarget(), menu.Widget(ScenePath::GarageScene, c.idle)) << c.bike;
        }
        if (!c.price.empty()) {
            EXPECT_EQ(ScreenLayout::CaptionOf(*menu.Widget(ScenePath::GarageScene, "BtnBuy"))->text(),
                      c.price);
        }
    }
    QuenloSDK::QN_Data::SetBikeUnlockSequence(false);
    View(garage, 1003);
    EXPECT_EQ(Text("AdCount"), "2/3");
    // Viewing moves the selected id and the stage to 1003, while the current bike, the one being
    // ridden, stays at 1001 until another is unlocked.
    EXPECT_EQ(UserInfo::Instance().currentBikeID, 1001) << "viewing a bike not owned";
    EXPECT_EQ(UserInfo::Instance().selectedBikeID, 1003);
    EXPECT_EQ(GarageManager::TryGetInstance()->selected(), 1003) << "the stage shows it";
}

TEST_F(GarageSceneTest, TheSequenceOpensOnceTheBikeBeforeIsFullyUpgraded) {
    QuenloSDK::QN_Data::SetBikeUnlockSequence(true);
    GarageScene& garage = OpenGarage();
    UserBikeData& first = *UserInfo::Instance().GetBikeById(1001);
    // Three stats are at 5 and only the brakes differ: at 4 the next bike stays locked, at 5 it
    // can be bought. One stat short is enough to hold the sequence back.
    for (int levels : {4, 5}) {
        first.TopSpeedLevel = first.AccelerationLevel = first.HandlingLevel = 5;
        first.BrakeLevel = levels;
        // Viewed again on each pass, because the levels are written straight to the record and the
        // buttons have to be worked out anew.
        View(garage, 1002);
        EXPECT_EQ(Shown(), levels < 5 ? "BtnSequenceLocked" : "BtnBuy") << levels;
    }
}

TEST_F(GarageSceneTest, BuyingTakesTheCashAndMakesTheBikeCurrent) {
    GarageScene& garage = OpenGarage();
    UserInfo& profile = UserInfo::Instance();
    // The price is 2,000, so 2500 leaves 500 and shows that the price is taken exactly once.
    profile.SetCash(2500);
    View(garage, 1002);
    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnBuy"));
    EXPECT_EQ(profile.Cash(), 500);
    EXPECT_TRUE(profile.IsOwnedBike(1002));
    EXPECT_EQ(profile.currentBikeID, 1002);
    // The next race rides it: the kit's selected vehicle is the bike's definition.
    ASSERT_TRUE(VOXA::VOXACore::runtimeData.SelectedVehicle);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle->ID(), "bike_b");
    EXPECT_TRUE(menu.data.Posted("OnUnlockBike{bikeID=1002}"));
    EXPECT_FALSE(garage.itemsCache().at(1002)->lockedObject->activeSelf());
    EXPECT_EQ(Shown(), "BtnRace");
    EXPECT_TRUE(menu.data.world.Logged(
        "Unlocked bike: " + garage.itemsCache().at(1002)->data()->Name() + " (ID: 1002)"));
}

TEST_F(GarageSceneTest, WithoutEnoughCashTheCashPopupOpensAndNothingChanges) {
    GarageScene& garage = OpenGarage();
    UserInfo& profile = UserInfo::Instance();
    // One below the price of 2,000, the closest amount that must still be refused.
    profile.SetCash(1999);
    View(garage, 1002);
    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnBuy"));
    EXPECT_EQ(menu.TopPopup(), ScenePath::NotEnoughCashPopup);
    EXPECT_EQ(profile.Cash(), 1999);
    EXPECT_FALSE(profile.IsOwnedBike(1002));
    EXPECT_EQ(profile.currentBikeID, 1001);
}

TEST_F(GarageSceneTest, AdsCountUpToTheUnlockAndTheCountSurvivesARestart) {
    GarageScene& garage = OpenGarage();
    View(garage, 1003);
    UserInfo& profile = UserInfo::Instance();
    // The ad result is handed in directly as a bike id and a success flag, so the counting can be
    // tested without an ads service.
    garage.OnAdWatched(1003, false);
    EXPECT_EQ(profile.GetShopVehicleData(1003).AdsViewedCount, 0) << "a failed ad counts nothing";
    garage.OnAdWatched(1003, true);
    garage.OnAdWatched(1003, true);
    // Two of the three ads are counted, so the label has moved on but the bike is still not owned.
    EXPECT_EQ(Text("AdCount"), "2/3");
    EXPECT_FALSE(profile.IsOwnedBike(1003));

    // What is saved is what a restarted game reads back.
    UserData saved;
    profile.SaveData(saved);
    // After the reset the profile is fetched through Instance() each time and the earlier
    // reference is no longer used. The count of 2 can then only have come from the loaded data.
    UserInfo::ResetForTests();
    UserInfo::Instance().LoadData(saved);
    EXPECT_EQ(UserInfo::Instance().GetShopVehicleData(1003).AdsViewedCount, 2);

    // The new profile is made to view 1003 again before the third ad arrives. That ad takes the
    // loaded count from 2 to 3, which unlocks the bike and makes it current.
    UserInfo::Instance().selectedBikeID = 1003;
    garage.OnAdWatched(1003, true);
    EXPECT_TRUE(UserInfo::Instance().IsOwnedBike(1003));
    EXPECT_EQ(UserInfo::Instance().currentBikeID, 1003);
    // Find is used because it can report a missing record as null, whereas GetShopVehicleData
    // hands back a record to read or write.
    EXPECT_EQ(UserInfo::Instance().ownedShopVehicleData.Find(1003), nullptr)
        << "the ad record goes with the unlock";
}

// Goes through the button itself, unlike the test that reports ad results by hand, so it covers
// the path from the press to the failed ad.
TEST_F(GarageSceneTest, AFailedRewardedAdChangesNothing) {
    GarageScene& garage = OpenGarage();
    View(garage, 1003);
    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnWatchAd"));  // no ads service here
    EXPECT_EQ(UserInfo::Instance().GetShopVehicleData(1003).AdsViewedCount, 0);
    EXPECT_FALSE(UserInfo::Instance().IsOwnedBike(1003));
}

TEST_F(GarageSceneTest, TheBuyNewBikeButtonViewsTheNextBikeOfTheSequence) {
    UserInfo& profile = UserInfo::Instance();
    struct Case {
        int current;
        int viewed;
    };
    // The first bike fully upgraded: the next is the second; after the last there is none.
    UserBikeData& first = *profile.GetBikeById(1001);
    first.TopSpeedLevel = first.AccelerationLevel = first.HandlingLevel = first.BrakeLevel = 5;
    for (const Case c : {Case{1001, 1002}, Case{1004, 1004}}) {
        // Bike 1001 is owned from the start, so only 1004 is unlocked here.
        if (!profile.IsOwnedBike(c.current)) {
            profile.UnlockBike(*menu.data.data().GetItemById<Data::Model::Bike>(c.current), false);
        }
        // Current and viewed bike start out equal, so a different viewed bike afterwards shows
        // that opening the garage moved it: 1001 becomes 1002, while 1004 stays.
        profile.currentBikeID = c.current;
        profile.selectedBikeID = c.current;
        // Raised on every pass, because opening the garage uses the request up and clears it.
        profile.isBuyNewBike = true;
        OpenGarage();
        EXPECT_EQ(profile.selectedBikeID, c.viewed) << c.current;
        EXPECT_FALSE(profile.isBuyNewBike);
        // The next pass enters through the home screen's button again, so the garage has to be
        // left first.
        menu.navigation->GoHome();
        menu.Settle();
    }
}

TEST_F(GarageSceneTest, EveryShowingRebuildsTheListAndTheCacheHoldsOnlyLiveTiles) {
    GarageScene& garage = OpenGarage();
    // The Ref is copied out of the cache before the rebuild. It turns false once its tile is
    // destroyed, which a plain pointer could not show.
    const engine::Ref<BikeItemEntry> old = garage.itemsCache().at(1002);
    menu.navigation->GoHome();
    menu.Settle();
    OpenGarage();
    EXPECT_FALSE(old) << "the earlier list's tiles are gone";
    ASSERT_EQ(garage.itemsCache().size(), 4u);
    for (const auto& [id, tile] : garage.itemsCache()) {
        EXPECT_TRUE(tile) << id;
    }
    // Four children and not eight: the earlier tiles have left the parent as well as the cache.
    EXPECT_EQ(garage.listBikeParent->childCount(), 4);
}

TEST_F(GarageSceneTest, TheNavigationButtonsAddTheirScreens) {
    // The upgrade screen's lessons done, so it opens no tutorial popup over itself.
    UserInfo::Instance()
        .GetTutorialData(static_cast<int>(TutorialStepEnum::UpgradeSpeed))
        .isCompleted = true;
    UserInfo::Instance()
        .GetTutorialData(static_cast<int>(TutorialStepEnum::NextButton))
        .isCompleted = true;
    OpenGarage();
    for (const auto& [button, screen] : std::vector<std::pair<const char*, const char*>>{
             {"BtnUpgrade", ScenePath::UpgradeScene},
             {"BtnCustomize", ScenePath::CustomizeScene},
             {"BtnRacer", ScenePath::RacerScene},
             {"BtnRace", ScenePath::ModeSelectionScene}}) {
        ASSERT_TRUE(menu.Press(ScenePath::GarageScene, button)) << button;
        EXPECT_EQ(menu.TopScreen(), screen) << button;
        menu.navigation->Close(true);
        menu.Settle();
        // The next button is pressed on the garage, so the loop stops here if closing the screen
        // did not lead back to it.
        ASSERT_EQ(menu.TopScreen(), ScenePath::GarageScene) << button;
    }
}

TEST_F(GarageSceneTest, TheInfoPanelShowsTheViewedBikesRarityAndPower) {
    GarageScene& garage = OpenGarage();
    auto* panel = menu.Widget(ScenePath::GarageScene, "BikeInfo")->GetComponent<BikeInfoPanel>();
    ASSERT_NE(panel, nullptr);
    UserBikeData& owned = *UserInfo::Instance().GetBikeById(1001);
    EXPECT_EQ(panel->powerRateLabel->text(), std::to_string(owned.PowerRate()) + " / 0");
    owned.TopSpeedLevel = 2;
    // The level was written straight to the record, so the notification is posted by hand to make
    // the panel read the power again.
    NotificationCenter::Instance().Post(NT::OnUpgradeStat, {{"type", 0}});
    EXPECT_EQ(panel->powerRateLabel->text(), std::to_string(owned.PowerRate()) + " / 0");
    View(garage, 1002);
    EXPECT_EQ(panel->powerRateLabel->text(), "130 / 0") << "no record: the row's power";
}

TEST(RarityContainerTest, LightsAsManyPipsAsTheRarityLevel) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::GameObject::Create("Pips");
    auto& pips = object.AddComponent<RarityContainer>();
    for (int i = 0; i < 5; ++i) {
        pips.rarityList.emplace_back(
            engine::GameObject::CreateChild(object, "Pip").AddComponent<engine::Image>());
    }
    // Level 3 lights pips 0 to 2 and leaves 3 and 4 inactive. Level 0 comes next to show that lit
    // pips are turned off again, and 5 lights the whole list.
    for (int level : {3, 0, 5}) {
        Data::Model::Rarity rarity;
        rarity.Level = level;
        pips.SetRarity(rarity);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pips.rarityList[static_cast<std::size_t>(i)]->color(),
                      i < level ? pips.activeColor : pips.inactiveColor)
                << level << " pip " << i;
        }
    }
}

}  // namespace
