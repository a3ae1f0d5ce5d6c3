// The game's services as the program installs them into the racing kit: the bus and the
// analytics link of the game, the profile's tutorial records, the SDK's level events, the remote
// values and the game-flow service's ad gateway, and none for the services not built yet, each
// of which warns once when it is first called for.
#include "game/Scenes/GameServiceSet.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIInput.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/PlaceholderScenes.h"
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
    // The race host screen: with none open, the speed lines have nowhere to show.
    ASSERT_NE(GameServices::GameScene(), nullptr);
    GameServices::GameScene()->ActiveSpeedLine(true);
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

// What the race-finish hook and the pause button reach: the profile's cash and level, and the
// navigation's popups with the first-win flag as their data.
TEST(GameServiceSetTest, TheRaceScreensReachTheProfileAndTheNavigationsPopups) {
    testing_support::TestWorld world;
    GameServiceSet::Install();
    UserInfo::ResetForTests();
    VOXA::IUserInfo& profile = *GameServices::UserInfo();
    profile.SetCash(250);
    profile.SetLevel(4);
    EXPECT_EQ(UserInfo::Instance().Cash(), 250);
    EXPECT_EQ(UserInfo::Instance().level, 4);
    EXPECT_EQ(profile.Level(), 4);
    EXPECT_EQ(profile.LevelCount(), 0) << "no data manager, no level count";

    VOXA::IZebSceneManager& navigation = *GameServices::ZebSceneManager();
    navigation.PopUpWithFlag("ResultPopup", true, 0.35f);  // skipped without a manager
    EXPECT_FALSE(navigation.IsCurrentPopup("ResultPopup"));
    RegisterPlaceholderScenes();
    engine::GameObject& entry = engine::GameObject::Create("EntryScene");
    entry.SetActive(false);
    auto& manager = entry.AddComponent<ZebSceneManager>();
    entry.SetActive(true);
    struct Flagged : ZebController {
        std::any data;
        void OnSet(const std::any& value) override { data = value; }
    };
    engine::SceneManager::RegisterScene("FlagPopup", [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("FlagPopup");
        root.AddComponent<ZebRoot>();
        engine::GameObject& controller = engine::GameObject::Create("Controller");
        controller.transform().SetParent(&root.transform(), false);
        controller.AddComponent<Flagged>();
    });
    navigation.PopUpWithFlag("FlagPopup", true, 0.35f);
    world.Step(10);
    ASSERT_TRUE(navigation.IsCurrentPopup("FlagPopup"));
    const auto* flagged = dynamic_cast<const Flagged*>(manager.GetController("FlagPopup"));
    ASSERT_NE(flagged, nullptr);
    ASSERT_NE(std::any_cast<bool>(&flagged->data), nullptr);
    EXPECT_TRUE(std::any_cast<bool>(flagged->data));
    navigation.Close();
    world.Step(10);
    EXPECT_FALSE(navigation.IsCurrentPopup("FlagPopup"));
    navigation.PopUpWithoutData("PausePopup", 0.0f);
    world.Step(10);
    EXPECT_TRUE(navigation.IsCurrentPopup("PausePopup"));
    UserInfo::ResetForTests();
    GameServices::Uninstall();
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
