// The game's services as the program installs them into the racing kit: the bus and the
// analytics link of the game, the profile's tutorial records, the SDK's level events, the remote
// values and the game-flow service's ad gateway, and none for the services not built yet, each
// of which warns once when it is first called for.
#include "game/Scenes/GameServiceSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIInput.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/RaceRecorders.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using VOXA::GameServices;

TEST(GameServiceSetTest, TheProgramsSetReachesTheGamesOwnServices) {
    testing_support::TestWorld world;
    GameServiceSet::Install();
    UserInfo::ResetForTests();
    std::vector<std::string> metrics;
    GameServiceLink::SetMetricHook([&](std::string_view metric) { metrics.emplace_back(metric); });
    std::vector<bool> toggles;
    const auto subscriber = NotificationCenter::Delegator::Bind(
        &toggles, 0,
        [&](const NotificationData& data) { toggles.push_back(data.GetBool("toggle")); });
    NotificationCenter::Instance().Add("OnNitroChange", subscriber);

    GameServices::AnalyticManager()->HitCheckpoint(3, 7);
    GameServices::PostNitroChange(true);
    EXPECT_EQ(metrics, (std::vector<std::string>{"lv3_cp_7"}));
    EXPECT_EQ(toggles, (std::vector<bool>{true}));
    EXPECT_FALSE(GameServices::UserInfo()->IsTutorialCompleted(TutorialStepEnum::ChallengeIntro));
    ASSERT_NE(GameServices::SDKManager(), nullptr);
    ASSERT_NE(GameServices::GameService(), nullptr);
    EXPECT_EQ(GameServices::GameService()->levelSelectedIndex(), std::nullopt);
    EXPECT_EQ(GameServices::SelectedLevelIndex(), -1);
    // The remote values read their defaults until a fetch has stored others.
    ASSERT_NE(GameServices::QNData(), nullptr);
    EXPECT_TRUE(GameServices::QNData()->UseNitro());
    EXPECT_EQ(GameServices::QNData()->RefillNitro(), 100);
    EXPECT_EQ(GameServices::GameScene(), nullptr);
    // The AI riders follow the remote bot-speed multiple once one is stored.
    EXPECT_EQ(VOXA::AIInput::BotSpeedMultiple(), 100);
    engine::PlayerPrefs::SetInt("bot_speed_multiple", 80);
    EXPECT_EQ(VOXA::AIInput::BotSpeedMultiple(), 80);
    engine::PlayerPrefs::DeleteKey("bot_speed_multiple");
    // Without a navigation manager the popup is skipped.
    GameServices::ZebSceneManager()->PopUp("TutorialPopup", TutorialStepEnum::BrakeButton, 0.35f);

    game_test::RecordingBus bus;
    VOXA::GameServices::Set services = GameServiceSet::Services();
    services.notificationCenter = &bus;
    GameServices::Install(services);
    GameServices::PostNitroChange(false);
    EXPECT_EQ(bus.posts, (std::vector<std::string>{"OnNitroChange{toggle=false}"}));
    GameServiceSet::Install();
    GameServices::PostNitroChange(false);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    NotificationCenter::Instance().Remove("OnNitroChange", subscriber);
    GameServiceLink::SetMetricHook(nullptr);
    UserInfo::ResetForTests();
    GameServices::Uninstall();
    VOXA::AIInput::SetBotSpeedMultipleSource(nullptr);
}

TEST(GameServiceSetTest, AServiceNotInstalledWarnsOnceUntilTheNextInstall) {
    test::LogCapture log;
    GameServices::Uninstall();
    GameServices::PostNitroChange(true);
    GameServices::PostNitroChange(false);
    EXPECT_EQ(GameServices::SDKManager(), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].type, engine::LogType::Warning);
    EXPECT_EQ(log.lines()[0].text,
              "[VOXA] The game service NotificationCenter is not installed: its calls are "
              "skipped.");
    EXPECT_EQ(log.lines()[1].text,
              "[VOXA] The game service SDKManager is not installed: its calls are skipped.");

    GameServices::Uninstall();
    GameServices::PostNitroChange(true);
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
