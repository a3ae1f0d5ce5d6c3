/*
 * Runs one session from events sent before the SDK is ready to an interstitial that has closed,
 * and checks which events reach the analytics and attribution services and in what order. A
 * loopback server answers the remote config request and the consent is answered by a setting, so
 * no outside service or player is needed. The game side talks through VOXA::GameServices, which
 * has to be installed before its first use and is uninstalled at the end because it is shared.
 */
#include "game/Scenes/SdkStartup/SdkStartup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scripts/Manager/InternetWatchdog.h"
#include "game/support/SdkWorld.h"
#include "support/LoopbackServer.h"

namespace {

TEST(SdkStartupTest, AScriptedSessionLogsEveryEventInOrder) {
    testing_support::SdkWorld w;
    test::LoopbackServer server;
    server.server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ads_interval": 0, "bot_speed_multiple": 120})", "application/json");
    });
    server.Start();
    // The address and the consent answer are set before MakeServices, so that the services are
    // built with them.
    w.settings.remoteConfigUrl = server.Url("/config");
    w.settings.consentAutoAnswer = "granted";
    w.MakeServices();
    GameServiceSet::Install();
    // What the race and the profile send before anything is ready.
    VOXA::GameServices::AnalyticManager()->SendMessage("unlock_new_bike");
    QuenloSDK::SDKManager::PushStartLevelAnalytics(3);
    SdkStartup::Start({.loadStaticData = false});
    SdkStartup::Start({.loadStaticData = false});  // once only
    VOXA::GameServices::AnalyticManager()->HitCheckpoint(3, 1);
    ASSERT_TRUE(w.StepUntil([] { return QuenloSDK::MediationManager::IsInitialize; }));
    EXPECT_EQ(VOXA::GameServices::QNData()->RefillNitro(), 100);
    // The served value of 120 must end up in the stored preferences. The 100 for RefillNitro above
    // is not in the response, so it does not come from this config.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bot_speed_multiple"), 120);
    w.StepSeconds(2.0);
    // A crash asks for an interstitial: paced at 0 s, loaded, shown, closed by itself.
    VOXA::GameServices::GameService()->ShowAdInter();
    w.StepSeconds(6.0);
    VOXA::GameServices::AnalyticManager()->SendMessage("use_nitro");
    // The whole list is compared, so a lost, doubled or extra event fails. The early events must
    // survive the wait for the SDK, and the open event appears once although Start was called
    // twice.
    EXPECT_EQ(w.EventNames("analytics"),
              (std::vector<std::string>{"start_level_003", "unlock_new_bike", "lv3_cp_1",
                                        "first_time_app_open", "ad_impression", "use_nitro"}));
    const auto attribution = w.EventNames("attribution");
    const std::vector<std::string> expected = {"af_inters_api_called", "af_inters_ad_eligible",
                                               "af_inters_displayed", "af_inters_displayed_1_times",
                                               "ad_revenue"};
    std::size_t next = 0;
    // Other events may stand between the expected ones, but their order must hold. If
    // "af_inters_displayed" came before "af_inters_ad_eligible", next would stop at 2 of 5.
    for (const auto& name : attribution) {
        if (next < expected.size() && name == expected[next]) {
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size()) << "attribution events out of order";
    EXPECT_TRUE(InternetWatchdog::Instance().IsConnectedToInternet());
    VOXA::GameServices::Uninstall();
}

}  // namespace
