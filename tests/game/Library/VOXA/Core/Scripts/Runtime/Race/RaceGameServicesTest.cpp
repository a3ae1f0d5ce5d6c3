// The game's services as the race core reaches them by default: the bus and the analytics link
// of the game, the profile's tutorial records, and none for the services not built yet.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceGameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/RaceRecorders.h"
#include "support/TestWorld.h"

namespace {

using VOXA::RaceGameServices;

// Calls the race core's services first with their defaults and then with a bus put in their place.
// The defaults are observed at the far end, through a metric hook and a subscriber on the game's
// notification centre. The hook, the bus and the user data are shared by the whole process, so the
// test clears them at the start and puts them back at the end.
TEST(RaceGameServicesTest, TheDefaultsReachTheGamesOwnServices) {
    testing_support::TestWorld world;
    RaceGameServices::Clear();
    UserInfo::ResetForTests();
    std::vector<std::string> metrics;
    GameServiceLink::SetMetricHook([&](std::string_view metric) { metrics.emplace_back(metric); });
    std::vector<bool> toggles;
    const auto subscriber = NotificationCenter::Delegator::Bind(
        &toggles, 0,
        [&](const NotificationData& data) { toggles.push_back(data.GetBool("toggle")); });
    NotificationCenter::Instance().Add("OnNitroChange", subscriber);

    RaceGameServices::analytics()->HitCheckpoint(3, 7);
    RaceGameServices::PostNitroChange(true);
    // The level and checkpoint numbers end up in the metric's name: 3 and 7 give "lv3_cp_7".
    EXPECT_EQ(metrics, (std::vector<std::string>{"lv3_cp_7"}));
    EXPECT_EQ(toggles, (std::vector<bool>{true}));
    EXPECT_FALSE(
        RaceGameServices::profile()->IsTutorialCompleted(TutorialStepEnum::ChallengeIntro));
    EXPECT_EQ(RaceGameServices::sdk(), nullptr);
    EXPECT_EQ(RaceGameServices::gameFlow(), nullptr);
    EXPECT_EQ(RaceGameServices::SelectedLevelIndex(), -1);
    // Without a navigation manager the popup is skipped.
    RaceGameServices::tutorialPopups()->PopUp(
        "TutorialPopup", TutorialPopupData(TutorialStepEnum::BrakeButton), 0.35f);

    game_test::RecordingBus bus;
    RaceGameServices::SetBus(&bus);
    RaceGameServices::PostNitroChange(false);
    EXPECT_EQ(bus.posts, (std::vector<std::string>{"OnNitroChange{toggle=false}"}));
    RaceGameServices::SetBus(nullptr);
    RaceGameServices::PostNitroChange(false);
    // Three changes were posted but only two arrived here: the middle one went to the recording
    // bus, and setting the bus to null brought the default back.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    // The subscriber and the hook write into vectors local to this test, so both must be taken off
    // before those go out of scope.
    NotificationCenter::Instance().Remove("OnNitroChange", subscriber);
    GameServiceLink::SetMetricHook(nullptr);
    UserInfo::ResetForTests();
}

}  // namespace
