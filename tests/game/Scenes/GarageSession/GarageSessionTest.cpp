// One player's visit to the garage, headless through the menus' own buttons: home, the garage,
// a bike bought, upgraded, given a skin and the rider a new suit; the profile saved and read
// back, and what the next race is built from follows every change.
#include <gtest/gtest.h>

#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/CustomizeScene/CustomizeScene.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/GarageScene/GarageScene.h"
#include "game/Scenes/RacerScene/RacerScene.h"
#include "game/Scenes/RacerScene/RiderPartEntry.h"
#include "game/Scenes/UpgradeScene/UpgradeScene.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/support/MenuWorld.h"

namespace {

using Data::Model::RiderType;

class GarageSessionTest : public ::testing::Test {
protected:
    GarageSessionTest() {
        QuenloSDK::QN_Data::SetBikeUnlockSequence(false);
        auto& store = engine::GameObject::Create("DataPersistenceManager");
        engine::DontDestroyOnLoad(store);
        persistence = &store.AddComponent<DataPersistenceManager>();
        persistence->useEncryption = false;
        persistence->Initialize();  // a new profile from the constants, as at a first boot
        for (int step = 0; step <= 7; ++step) {
            UserInfo::Instance().GetTutorialData(step).isCompleted = true;
        }
        menu.Open();
    }
    void Back() {
        menu.navigation->Close(true);
        menu.Settle();
    }

    game_test::MenuWorld menu;
    DataPersistenceManager* persistence = nullptr;
};

TEST_F(GarageSessionTest, WhatIsBoughtUpgradedAndWornIsSavedAndRidesTheNextRace) {
    UserInfo& profile = UserInfo::Instance();
    ASSERT_EQ(profile.currentBikeID, 1001);
    profile.SetCash(5000);

    ASSERT_TRUE(menu.Press(ScenePath::HomeScene, "BtnGarage"));
    auto* garage = menu.Controller<GarageScene>(ScenePath::GarageScene);
    ASSERT_NE(garage, nullptr);
    garage->itemsCache().at(1002)->OnSelectItem();
    menu.Settle(2);
    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnBuy"));
    EXPECT_EQ(profile.currentBikeID, 1002);
    const int afterBike = profile.Cash();

    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnUpgrade"));
    ASSERT_EQ(menu.TopScreen(), ScenePath::UpgradeScene);
    ASSERT_TRUE(menu.Press(ScenePath::UpgradeScene, "UpgradeButton"));
    EXPECT_EQ(profile.CurrentBike()->TopSpeedLevel, 1);
    // Bike 1002's first level costs its base price, which its row leaves at 0.
    EXPECT_EQ(profile.Cash(), afterBike);
    Back();

    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnCustomize"));
    auto* skins = menu.Controller<CustomizeScene>(ScenePath::CustomizeScene);
    ASSERT_NE(skins, nullptr);
    skins->itemsCache().at(2003)->OnSelectItem();
    ASSERT_TRUE(menu.Press(ScenePath::CustomizeScene, "BuyButton"));
    EXPECT_EQ(profile.CurrentBike()->SelectedSkinID, 2003);
    EXPECT_EQ(profile.Cash(), afterBike - 500);
    Back();

    ASSERT_TRUE(menu.Press(ScenePath::GarageScene, "BtnRacer"));
    auto* gear = menu.Controller<RacerScene>(ScenePath::RacerScene);
    ASSERT_NE(gear, nullptr);
    gear->tabControler->SelectTab(1);
    menu.Settle(2);
    RiderPartEntry* suits = nullptr;
    for (RiderPartEntry* entry : menu.navigation->GetRoot(ScenePath::RacerScene)
                                     ->GetComponentsInChildren<RiderPartEntry>(false)) {
        suits = entry->PartType() == RiderType::Suit ? entry : suits;
    }
    ASSERT_NE(suits, nullptr);
    suits->partItemsCache().at(4102)->OnSelectItem();
    ASSERT_TRUE(menu.Press(ScenePath::RacerScene, "BuyButton"));
    EXPECT_EQ(profile.GetSelectedRiderPart(RiderType::Suit), 4102);
    Back();

    // Saved, then read back into a fresh profile as the next run would.
    ASSERT_TRUE(persistence->SaveUserData());
    UserInfo::ResetForTests();
    persistence->LoadUserData();
    const UserInfo& loaded = UserInfo::Instance();
    ASSERT_EQ(loaded.currentBikeID, 1002);
    const UserBikeData* bike = loaded.GetBikeById(1002);
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->TopSpeedLevel, 1);
    EXPECT_EQ(bike->SelectedSkinID, 2003);
    EXPECT_TRUE(bike->IsOwnedSkin(2003));
    EXPECT_EQ(loaded.GetSelectedRiderPart(RiderType::Suit), 4102);
    EXPECT_EQ(loaded.Cash(), afterBike - 500);

    // The race set-up: the player's bike and its upgraded top speed, from the profile.
    UserInfo::Instance().SetCurrentBike(loaded.currentBikeID);
    ASSERT_TRUE(VOXA::VOXACore::runtimeData.SelectedVehicle);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicle->id.value, "bike_b");
    GameServiceSet::Install();
    const VOXA::IUserInfo* race = VOXA::GameServices::UserInfo();
    ASSERT_NE(race, nullptr);
    const auto row = menu.data.data().GetItemById<Data::Model::Bike>(1002);
    EXPECT_EQ(race->CurrentBikeMaxSpeed(), std::optional<int>(row->TopSpeed + 1));
}

}  // namespace
