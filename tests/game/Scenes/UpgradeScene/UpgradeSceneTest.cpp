/*
 * Checks the upgrade screen against a real profile: prices and power rates, paying for a level,
 * the full bike, the power gate before a race and the tutorial lesson. A test opens the screen,
 * changes the shared UserInfo profile, then redraws the panel by a call or a notification and
 * reads its labels and buttons. Direct writes to a bike record announce nothing, so such a redraw
 * must follow them. The profile starts with 10000 cash and bike 1001, whose first upgrade costs
 * 200.
 */
#include "game/Scenes/UpgradeScene/UpgradeScene.h"

#include <gtest/gtest.h>

#include <string>

#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/GarageScreensWorld.h"
#include "game/Scenes/UpgradeScene/UpgradeStatEntry.h"
#include "game/Scenes/UpgradeScene/UpgradeStatNames.h"
#include "game/Scenes/UpgradeScene/UpgradeStatTab.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {

using garage_test::GarageWorld;

class UpgradeSceneTest : public ::testing::Test {
protected:
    UpgradeSceneTest() {
        // Every tutorial lesson done, so the screen opens no tutorial popup.
        for (int step = 0; step <= 7; ++step) {
            UserInfo::Instance().GetTutorialData(step).isCompleted = true;
        }
    }
    // Dereferences the lookup, so the bike must be owned: tests that use 1003 unlock it first.
    UserBikeData& Bike(int id = 1001) { return *UserInfo::Instance().GetBikeById(id); }
    UpgradeScene& Screen() { return w.Open<UpgradeScene>(ScenePath::UpgradeScene); }
    // Looks below the root of the open screen, so Screen() has to be called before it.
    UpgradeStatEntry& Panel() {
        auto* root = w.nav->GetRoot(ScenePath::UpgradeScene);
        EXPECT_NE(root, nullptr);
        return *root->GetComponentInChildren<UpgradeStatEntry>(true);
    }
    // Finds the tab by its stat and gives null when none matches, so callers assert on it before
    // use.
    UpgradeStatTab* Tab(UpgradeBikeType type) {
        for (UpgradeStatTab* tab : w.nav->GetRoot(ScenePath::UpgradeScene)
                                       ->GetComponentsInChildren<UpgradeStatTab>(true)) {
            if (tab->statType == type) {
                return tab;
            }
        }
        return nullptr;
    }
    static std::string Text(const engine::Ref<engine::Text>& label) {
        return label ? label->text() : "<none>";
    }
    // Looks at the object's own switch, not its parents', because the panel turns these buttons
    // and markers on and off one by one.
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->activeSelf();
    }

    GarageWorld w;
};

TEST_F(UpgradeSceneTest, PricesAndPowerRatesFollowTheLevelAndStopAtFive) {
    // Bike 1001: power 100, upgrade price 200 + 50 per level; rarity bonus per level: top
    // speed 3, acceleration 1, handling 4, brake 1.
    struct Case {
        UpgradeBikeType stat;
        int level;
        std::string price, now, next;
        bool upgradable;
    };
    // Top speed at level 4 costs 200 + 4 x 50 = 400 and gives 100 + 4 x 3 = 112, then 115. Brake
    // at level 5 still shows 200 + 5 x 50 = 450, but its next rate equals the current 105 because
    // there is no level 6.
    const Case cases[] = {
        {UpgradeBikeType::MaxSpeed, 0, "200", "100", "103", true},
        {UpgradeBikeType::MaxSpeed, 4, "400", "112", "115", true},
        {UpgradeBikeType::Handling, 2, "300", "108", "112", true},
        {UpgradeBikeType::Brake, 5, "450", "105", "105", false},
    };
    Screen();
    UpgradeStatEntry& panel = Panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(UpgradeBikeTypeName(c.stat) + " level " + std::to_string(c.level));
        // A fresh record drops the level set by the previous case; otherwise the bonuses of
        // several stats would add up in the power rate.
        Bike() = UserBikeData(1001);
        Bike().OwnedSkinIDs = {2001};
        switch (c.stat) {
            case UpgradeBikeType::MaxSpeed:
                Bike().TopSpeedLevel = c.level;
                break;
            case UpgradeBikeType::Handling:
                Bike().HandlingLevel = c.level;
                break;
            // Stands for Brake, the one other stat in the table; a row for Acceleration would need
            // a case of its own.
            default:
                Bike().BrakeLevel = c.level;
                break;
        }
        // Must follow the level change: the post makes the panel switch to the stat and redraw
        // from the record.
        NotificationCenter::Instance().Post(NT::OnChangeUpgradeType,
                                            NotificationData{{"type", c.stat}});
        EXPECT_EQ(Text(panel.upgradePrice), c.price);
        EXPECT_EQ(Text(panel.currentPRLabel), c.now);
        EXPECT_EQ(Text(panel.nextPRLabel), c.next);
        EXPECT_EQ(Shown(&panel.upgradeButton->gameObject()), c.upgradable);
        EXPECT_EQ(Shown(panel.powerRateGO.get()), c.upgradable);
        EXPECT_EQ(Shown(panel.upgradeMaxStatus.get()), !c.upgradable);
    }
}

TEST_F(UpgradeSceneTest, AnUpgradePaysRaisesTheLevelOnceAndTheTabRedraws) {
    Screen();
    UpgradeStatEntry& panel = Panel();
    UpgradeStatTab* tab = Tab(UpgradeBikeType::MaxSpeed);
    ASSERT_NE(tab, nullptr);
    int posts = 0;
    NotificationCenter::Instance().Add(
        NT::OnUpgradeStat,
        NotificationCenter::Delegator::Bind(this, 1, [&](const NotificationData& d) {
            // Another stat would add 100, so a count of 1 proves both a single post and the right
            // type.
            posts += d.GetEnum<UpgradeBikeType>("type") == UpgradeBikeType::MaxSpeed ? 1 : 100;
        }));
    Bike().TopSpeedLevel = 4;
    // The level was written straight into the record, so the panel has to be redrawn before the
    // upgrade is bought.
    panel.UpdateUI();
    panel.OnUpgradeStat();
    EXPECT_EQ(Bike().TopSpeedLevel, 5);
    // The price is that of the level being left: 200 + 4 x 50 = 400 at level 4.
    EXPECT_EQ(UserInfo::Instance().Cash(), 10000 - 400);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(w.Count("power_up"), 1);
    // The tab shows the speed itself, not the power rate: 180 for the bike plus 1 for each of the
    // five levels.
    EXPECT_EQ(Text(tab->amountLabel), "185");
    EXPECT_EQ(tab->levelComponent->level(), 5);
    // At level 5 the button is gone, and a direct call is refused: no level 6, nothing paid.
    EXPECT_FALSE(Shown(&panel.upgradeButton->gameObject()));
    EXPECT_TRUE(Shown(panel.upgradeMaxStatus.get()));
    panel.OnUpgradeStat();
    EXPECT_EQ(Bike().TopSpeedLevel, 5);
    EXPECT_EQ(UserInfo::Instance().Cash(), 9600);
    EXPECT_EQ(posts, 1);
    // The callback writes to the local posts, so it must be removed before this test returns.
    NotificationCenter::Instance().Remove(NT::OnUpgradeStat,
                                          NotificationCenter::Delegator::Bind(this, 1, nullptr));
}

TEST_F(UpgradeSceneTest, TooLittleCashOpensTheCashPopupAndChangesNothing) {
    Screen();
    // One less than the 200 that the first level costs, so this is the closest amount that must be
    // refused.
    UserInfo::Instance().SetCash(199);
    Panel().OnUpgradeStat();
    w.Step(30);
    EXPECT_TRUE(w.nav->IsCurrentPopup(ScenePath::NotEnoughCashPopup));
    EXPECT_EQ(Bike().TopSpeedLevel, 0);
    EXPECT_EQ(UserInfo::Instance().Cash(), 199);
}

// Without a rarity row the price is unknown, shown as "-". The upgrade must then be refused and
// logged, not sold for 0; the bike's own power of 90 is still shown.
TEST_F(UpgradeSceneTest, ABikeWithoutItsRarityRowIsNeverUpgradedForNothing) {
    UserInfo& profile = UserInfo::Instance();
    profile.UnlockBike(*w.data.data().GetItemById<Data::Model::Bike>(1003), false);
    // Set before the screen opens, so the panel is built for bike 1003 from the start.
    profile.currentBikeID = 1003;
    Screen();
    UpgradeStatEntry& panel = Panel();
    EXPECT_EQ(Text(panel.currentPRLabel), "90");
    EXPECT_EQ(Text(panel.upgradePrice), "-");
    EXPECT_FALSE(panel.priceKnown());
    panel.OnUpgradeStat();
    EXPECT_EQ(Bike(1003).TopSpeedLevel, 0);
    EXPECT_EQ(profile.Cash(), 10000);
    EXPECT_TRUE(
        w.data.world.Logged("Upgrade refused: bike 1003 has no rarity row to price its upgrades"));
}

TEST_F(UpgradeSceneTest, AFullBikeOffersTheNextBikeOfTheSequenceOnlyWhenThereIsOne) {
    struct Case {
        int bike;
        bool sequenceOn;
        bool buyNew;
    };
    // 1003 is the last bike of the sequence.
    const Case cases[] = {{1001, true, true}, {1001, false, false}, {1003, true, false}};
    UserInfo& profile = UserInfo::Instance();
    profile.UnlockBike(*w.data.data().GetItemById<Data::Model::Bike>(1003), false);
    Screen();
    UpgradeStatEntry& panel = Panel();
    for (const Case& c : cases) {
        SCOPED_TRACE("bike " + std::to_string(c.bike) + (c.sequenceOn ? " sequence on" : " off"));
        QuenloSDK::QN_Data::SetBikeUnlockSequence(c.sequenceOn);
        profile.currentBikeID = c.bike;
        UserBikeData& bike = Bike(c.bike);
        // All four stats are filled, since the offer is about a full bike and not a single full
        // stat.
        bike.TopSpeedLevel = bike.AccelerationLevel = bike.HandlingLevel = bike.BrakeLevel = 5;
        for (int stat = 0; stat < 4; ++stat) {
            panel.statType = static_cast<UpgradeBikeType>(stat);
            panel.UpdateUI();
            EXPECT_EQ(Shown(&panel.buyNewBikeButton->gameObject()), c.buyNew);
            // The purchase button and the maximum marker exclude each other: where no next bike is
            // offered, the marker takes its place.
            EXPECT_EQ(Shown(panel.upgradeMaxStatus.get()), !c.buyNew);
            EXPECT_FALSE(Shown(&panel.upgradeButton->gameObject()));
        }
    }
    // The switch is global, so it is turned on again for the tests that follow.
    QuenloSDK::QN_Data::SetBikeUnlockSequence(true);
}

TEST_F(UpgradeSceneTest, ThePowerGateSendsAWeakBikeToThePowerPopupAndAStrongOneOn) {
    UpgradeScene& screen = Screen();
    // Level 1 recommends 110; the bike has 100.
    screen.OnModeSelection();
    w.Step(30);
    EXPECT_TRUE(w.nav->IsCurrentPopup(ScenePath::NotEnoughPRPopup));
    w.nav->Close();
    w.Step(30);
    // Gives 112 against the recommended 110; level 2 would give only 108 and still be stopped.
    Bike().HandlingLevel = 3;  // 100 + 3 x 4
    screen.OnModeSelection();
    w.Step(40);
    EXPECT_TRUE(w.nav->IsCurrentScreen(ScenePath::ModeSelectionScene));
    EXPECT_EQ(w.Count("switch_scene2"), 1);
}

TEST_F(UpgradeSceneTest, TheFirstStatChangeAfterShowingIsSilentAndLaterOnesClick) {
    UpgradeScene& screen = Screen();
    // Counted after the screen has opened, so only the stat changes below can alter it.
    const int before = w.Count("click");
    screen.OnUpgradeAcceleration(true);
    EXPECT_EQ(w.Count("click"), before);
    screen.OnUpgradeHandling(false);  // a toggle switching off does nothing
    // Still Acceleration: the call for Handling carried false, so it neither selects that stat nor
    // clears the current one.
    EXPECT_EQ(Panel().statType, UpgradeBikeType::Acceleration);
    screen.OnUpgradeBrake(true);
    EXPECT_EQ(w.Count("click"), before + 1);
    EXPECT_EQ(Panel().statType, UpgradeBikeType::Brake);
    EXPECT_TRUE(w.data.world.Logged("Change Upgrade Type: Brake"));
}

TEST_F(UpgradeSceneTest, TheNextRaceRidesTheUpgradedTopSpeed) {
    GameServiceSet::Install();
    const VOXA::IUserInfo* profile = VOXA::GameServices::UserInfo();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->CurrentBikeMaxSpeed(), std::optional<int>(180));
    Screen();
    Panel().OnUpgradeStat();
    // Read through the same interface pointer as before, so the service has to follow the live
    // profile: one level of top speed raises 180 to 181.
    EXPECT_EQ(profile->CurrentBikeMaxSpeed(), std::optional<int>(181));
}

TEST_F(UpgradeSceneTest, TheUpgradeLessonSelectsItsTabAndCarriesOutTheTappedUpgrade) {
    // A player who left the lesson on its "choose acceleration" sub-step.
    ::TutorialData& lesson = UserInfo::Instance().GetTutorialData(4);
    // Undoes the constructor's completed flag for step 4 alone, so the lesson is the only tutorial
    // that can open.
    lesson.isCompleted = false;
    lesson.subStep = 1;
    Screen();
    EXPECT_TRUE(w.nav->IsCurrentPopup(ScenePath::TutorialPopup));
    UpgradeStatEntry& panel = Panel();
    EXPECT_EQ(panel.statType, UpgradeBikeType::Acceleration);
    // The popup reports the "upgrade top speed" tap done: the panel upgrades top speed.
    NotificationCenter::Instance().Post(NT::OnTutorialComplete,
                                        NotificationData{{"step", 4}, {"subStep", 0}});
    EXPECT_EQ(Bike().TopSpeedLevel, 1);
    EXPECT_EQ(UserInfo::Instance().Cash(), 10000 - 200);
    EXPECT_EQ(panel.statType, UpgradeBikeType::MaxSpeed);
}

}  // namespace
