/*
 * Runs the cloud services manager against simulated services and a local HTTP server, and checks
 * event queueing, remote config values and session events. MakeManager supplies the table of
 * defaults and collects each fetch result in a list, which the tests wait on by stepping frames.
 * Values are then read through QN_Data, where a served value comes before a cached one and a
 * cached one before the table default. The last test covers the level event names in SDKManager.
 */
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/support/SdkWorld.h"
#include "support/LoopbackServer.h"

namespace {

using engine::PlayerPrefs;
using QuenloSDK::CloudServicesManager;
using QuenloSDK::QN_Data;
using QuenloSDK::SDKManager;

// Defaults are stored as text whatever their type; the tests read types 0 to 3 as int, bool,
// string and float. The "odd" row is a bool whose text isn't a word for true or false.
constexpr const char* kTable = R"([
  {"VariableName": "ads_interval", "Type": 0, "DefaultValue": "30"},
  {"VariableName": "hien_qc", "Type": 1, "DefaultValue": "TRUE"},
  {"VariableName": "welcome", "Type": 2, "DefaultValue": "hi"},
  {"VariableName": "ratio", "Type": 3, "DefaultValue": "0.5"},
  {"VariableName": "odd", "Type": 1, "DefaultValue": "1"}
])";

class CloudServicesManagerTest : public ::testing::Test {
protected:
    // The table and the listener are in place before the first frame is stepped, so no fetch
    // result can be missed.
    CloudServicesManager& MakeManager() {
        auto& manager =
            engine::GameObject::Create("QuenloSDK").AddComponent<CloudServicesManager>();
        manager.SetRemoteConfigData(QuenloSDK::QN_RemoteConfig::Parse(kTable));
        fetchedToken = CloudServicesManager::OnRemoteConfigFetched.Add(
            [this](bool ok) { fetched.push_back(ok); });
        return manager;
    }
    // The server must be started before this is called. The address goes into the settings first
    // because the services are made from them.
    void UseServer(const std::string& path) {
        w.settings.remoteConfigUrl = server.Url(path);
        w.MakeServices();
    }
    // Waits for a successful fetch, passing over failures before it. A test that expects only a
    // failure has to wait for a non-empty list instead.
    bool Settle() {
        return w.StepUntil([&] { return !fetched.empty() && fetched.back(); });
    }

    testing_support::SdkWorld w;
    test::LoopbackServer server;
    std::vector<bool> fetched;
    int fetchedToken = 0;
};

// Events pushed before the services are ready are queued and sent in push order once they are;
// "after" is pushed later and must not overtake them.
TEST_F(CloudServicesManagerTest, ReadinessSendsWhatWaitedInOrderWithItsParameters) {
    MakeManager();
    SDKManager::PushStartLevelAnalytics(7);
    SDKManager::AddTrackingEvent("ad_impression", {{"value", 0.25}});
    SDKManager::AddTrackingEvent("use_nitro");
    EXPECT_FALSE(CloudServicesManager::IsReady);
    int ready = 0;
    CloudServicesManager::onCloudServicesReady.Add([&] { ++ready; });
    ASSERT_TRUE(w.UntilReady());
    EXPECT_EQ(ready, 1);
    SDKManager::AddTrackingEvent("after");
    const auto events = w.Events();
    std::vector<std::string> names;
    for (const auto& e : events) {
        // The world logs the events of several services together, so the names are narrowed to
        // analytics before the order is compared.
        if (e["service"] == "analytics") {
            names.push_back(e["event"]);
        }
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"start_level_007", "ad_impression", "use_nitro", "after"}));
    for (const auto& e : events) {
        if (e["event"] == "ad_impression") {
            EXPECT_EQ(e["params"]["value"], 0.25);
        }
    }
}

TEST_F(CloudServicesManagerTest, AFailedDependencyCheckLeavesEverythingWaiting) {
    w.settings.analyticsDependencyStatus = "missing";
    w.MakeServices();
    MakeManager();
    SDKManager::AddTrackingEvent("early");
    // The condition is never true, so this steps until StepUntil gives up and leaves the services
    // ample time to become ready by mistake.
    w.StepUntil([] { return false; });
    EXPECT_FALSE(CloudServicesManager::IsReady);
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(w.world.Logged("Could not resolve all LocalAnalytics dependencies: missing"));
    EXPECT_TRUE(w.EventNames("analytics").empty());
}

TEST_F(CloudServicesManagerTest, ServedValuesAreCachedWithTheirOwnTypes) {
    server.server().Get("/v", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ads_interval": 45.9, "hien_qc": false, "welcome": "hello",
                            "ratio": 0.75, "bot_speed_multiple": 80,
                            "level_require_internet": "3,6"})",
                        "application/json");
    });
    server.Start();
    UseServer("/v");
    MakeManager();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(fetched, (std::vector<bool>{true}));
    // The table declares this value as an int, so the served 45.9 is cut to 45, not rounded to 46.
    EXPECT_EQ(QN_Data::GetIntData("ads_interval"), 45);
    EXPECT_FALSE(QN_Data::GetBoolData("hien_qc"));
    EXPECT_EQ(QN_Data::GetStringData("welcome"), "hello");
    EXPECT_EQ(PlayerPrefs::GetString("welcome"), "hello");
    EXPECT_FLOAT_EQ(QN_Data::GetFloatData("ratio"), 0.75f);
    EXPECT_EQ(QN_Data::BotSpeedMultiple(), 80);
    EXPECT_EQ(QN_Data::LevelRequireInternet(), "3,6");
    // The served name and the stored key differ: level_require_internet is kept under
    // level_show_ads_inter.
    EXPECT_EQ(PlayerPrefs::GetString("level_show_ads_inter"), "3,6");
    // Values the server did not send keep their defaults.
    EXPECT_TRUE(QN_Data::IsRating());
    EXPECT_EQ(QN_Data::RefillNitro(), 100);
}

// Shows the order of fallbacks when the server answers 503. The cached 12 wins over the table's
// 30, while hien_qc has nothing cached and takes its default.
TEST_F(CloudServicesManagerTest, AFailedFetchKeepsTheCacheAndSaysSo) {
    PlayerPrefs::SetInt("ads_interval", 12);
    PlayerPrefs::SetInt("bot_speed_multiple", 90);
    server.server().Get("/down",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    server.Start();
    UseServer("/down");
    MakeManager();
    w.StepUntil([&] { return !fetched.empty(); });
    // A few more frames give a second result the chance to appear; the list must still hold a
    // single failure.
    w.Step(5);
    EXPECT_EQ(fetched, (std::vector<bool>{false}));
    EXPECT_EQ(QN_Data::GetIntData("ads_interval"), 12);
    EXPECT_EQ(QN_Data::BotSpeedMultiple(), 90);
    EXPECT_TRUE(QN_Data::GetBoolData("hien_qc"));
    EXPECT_FALSE(w.world.Logged("Get remote config success"));
}

TEST_F(CloudServicesManagerTest, AFirstFailureThenASecondSuccessReportsBoth) {
    // Atomic because the handler runs on the server's thread, not on the test's.
    std::atomic<int> asked = 0;
    server.server().Get("/flaky", [&](const httplib::Request&, httplib::Response& res) {
        // The old value is compared: the first request sees 0 and fails, the second sees 1 and
        // gets the data.
        if (asked++ == 0) {
            res.status = 500;
            return;
        }
        res.set_content(R"({"ads_interval": 5})", "application/json");
    });
    server.Start();
    UseServer("/flaky");
    MakeManager();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(fetched, (std::vector<bool>{false, true}));
    EXPECT_EQ(QN_Data::GetIntData("ads_interval"), 5);
}

// Without an address the fetch reports failure and the table supplies the values. A key with no
// row reads as 0 and is logged.
TEST_F(CloudServicesManagerTest, NoAddressLeavesTheDefaults) {
    MakeManager();
    w.StepUntil([&] { return !fetched.empty(); });
    w.Step(5);
    EXPECT_EQ(fetched, (std::vector<bool>{false}));
    EXPECT_EQ(QN_Data::GetIntData("ads_interval"), 30);
    EXPECT_TRUE(QN_Data::GetBoolData("hien_qc"));  // "TRUE" in any case
    EXPECT_FALSE(QN_Data::GetBoolData("odd"));     // the text 1 is not "true"
    EXPECT_EQ(QN_Data::GetStringData("welcome"), "hi");
    EXPECT_FLOAT_EQ(QN_Data::GetFloatData("ratio"), 0.5f);
    EXPECT_EQ(QN_Data::GetIntData("no_row"), 0);
    EXPECT_TRUE(w.world.Logged("Fetching Remote Config Data Key no_row not found!"));
}

// Running time adds up to 100 s, then 121 s, then 301 s, just past the marks at 2 and 5 minutes.
// If the paused 100 s counted, the total would be 200 s at the first check and session_2m would
// already be there.
TEST_F(CloudServicesManagerTest, SessionLengthEventsCountOnlyRunningTime) {
    MakeManager();
    ASSERT_TRUE(w.UntilReady());
    w.StepSeconds(100.0, 0.1);
    engine::Time::SetTimeScale(0.0f);
    w.StepSeconds(100.0, 0.1);  // paused: does not count
    EXPECT_TRUE(w.EventNames("analytics").empty());
    engine::Time::SetTimeScale(1.0f);
    w.StepSeconds(21.0, 0.1);
    EXPECT_EQ(w.EventNames("analytics"), (std::vector<std::string>{"session_2m"}));
    w.StepSeconds(180.0, 0.1);
    EXPECT_EQ(w.EventNames("analytics"), (std::vector<std::string>{"session_2m", "session_5m"}));
}

// Level numbers are padded to three digits, and levels above 100 give an empty name, which means
// no event is sent.
TEST(SDKManagerTest, LevelEventNamesAndTheirCutOff) {
    struct Case {
        int level;
        const char* start;
    };
    const Case cases[] = {{7, "start_level_007"},
                          {10, "start_level_010"},
                          {100, "start_level_100"},
                          {101, ""},
                          {1, "start_level_001"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SDKManager::LevelEventName("start_level_", c.level), c.start) << c.level;
    }
    testing_support::SdkWorld w;
    SDKManager::PushCompletedLevelAttribution(0);
    SDKManager::PushCompletedLevelAttribution(12);
    SDKManager::PushWinLevelAnalytics(101);
    // Level 0 sends nothing, and attribution names aren't padded: level 12 gives
    // completed_level_12.
    EXPECT_EQ(w.EventNames("attribution"), (std::vector<std::string>{"completed_level_12"}));
    auto* cloud = CloudServicesManager::Instance();
    ASSERT_NE(cloud, nullptr);
    // Events wait in this queue until the services are ready, so an empty queue shows that the win
    // at level 101 was dropped and not just delayed.
    EXPECT_TRUE(cloud->queuedEvents().empty());
}

}  // namespace
