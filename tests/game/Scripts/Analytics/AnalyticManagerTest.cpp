/*
 * Checks how the analytics hub passes metrics to its receivers: metrics sent too early are held,
 * first by the hub until a receiver exists, then by the cloud receiver until its services are
 * ready. Both must deliver them in the order sent. The hub's running values and the console output
 * are checked too.
 */
#include "game/Scripts/Analytics/AnalyticManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/Scripts/Analytics/CloudAnalyticsReceiver.h"
#include "game/Scripts/Analytics/ConsoleLogReceiver.h"
#include "game/support/SdkWorld.h"

namespace {

using Analytics::AnalyticManager;
using Analytics::Metric;

struct Recording final : Analytics::Receiver {
    std::vector<std::string> keys;
    void Obtain(const Metric& metric) override { keys.push_back(metric.key); }
};

// The two early metrics reach the first receiver when it is added, ahead of the daily reward sent
// later. HitCheckpoint(3, 2) becomes "lv3_cp_2", and adding a null receiver changes nothing.
TEST(AnalyticManagerTest, MetricsBeforeAnyReceiverAreKeptForTheFirst) {
    testing_support::SdkWorld w;
    AnalyticManager& hub = AnalyticManager::Instance();
    hub.FirstTimeAppOpen();
    hub.HitCheckpoint(3, 2);
    EXPECT_EQ(hub.pendingMetrics(), 2u);
    auto first = std::make_shared<Recording>();
    hub.AddReceiver(first);
    hub.DailyReward(5);
    hub.AddReceiver(nullptr);
    EXPECT_EQ(first->keys,
              (std::vector<std::string>{"first_time_app_open", "lv3_cp_2", "dailyreward_claim_5"}));
}

TEST(AnalyticManagerTest, TheCloudReceiverHoldsMetricsUntilTheServicesAreReady) {
    testing_support::SdkWorld w;
    AnalyticManager& hub = AnalyticManager::Instance();
    hub.InitReceiver();
    hub.InitReceiver();  // twice: one receiver
    ASSERT_EQ(hub.receivers().size(), 1u);
    hub.SendMessage("unlock_new_bike");
    Metric withParameters("ads_reward_finish");
    // One parameter of each kind: the number types and the string are forwarded, while the bool
    // and the empty value are left out of the event.
    withParameters.parameters = {{"amount", std::int32_t{3}},
                                 {"flag", true},
                                 {"ratio", 0.5f},
                                 {"name", std::string("x")},
                                 {"empty", std::any()}};
    hub.SendMetric(withParameters);
    // Created only after two metrics were sent, so these have to wait in the receiver; use_nitro
    // follows once the services are ready and must come last.
    engine::GameObject::Create("QuenloSDK").AddComponent<QuenloSDK::CloudServicesManager>();
    ASSERT_TRUE(w.UntilReady());
    hub.UseNitro();
    EXPECT_EQ(w.EventNames("analytics"),
              (std::vector<std::string>{"unlock_new_bike", "ads_reward_finish", "use_nitro"}));
    for (const auto& e : w.Events()) {
        if (e["event"] == "ads_reward_finish") {
            // 0.5 is exact in binary, so the float survives the way into JSON and compares equal.
            EXPECT_EQ(e["params"], nlohmann::json::parse(R"({"amount":3,"ratio":0.5,"name":"x"})"));
        }
    }
    // A receiver made after readiness forwards at once.
    Analytics::CloudAnalyticsReceiver late;
    EXPECT_TRUE(late.available());
}

// Integers under one key are summed, 2 + 3 = 5, while a string replaces the one before it.
TEST(AnalyticManagerTest, LiveValuesAddUpByType) {
    testing_support::SdkWorld w;
    AnalyticManager& hub = AnalyticManager::Instance();
    hub.Update("coins", std::int32_t{2});
    hub.Update("coins", std::int32_t{3});
    hub.Update("name", std::string("a"));
    hub.Update("name", std::string("b"));
    // any_cast needs the exact stored type, so the sum must still be an std::int32_t.
    EXPECT_EQ(std::any_cast<std::int32_t>(hub.dataRealtime().at("coins")), 5);
    EXPECT_EQ(std::any_cast<std::string>(hub.dataRealtime().at("name")), "b");
    hub.Reset();
    EXPECT_TRUE(hub.dataRealtime().empty());
    Analytics::ConsoleLogReceiver console;
    Metric m("use_nitro");
    m.parameters = {{"amount", std::int32_t{1}}};
    console.Obtain(m);
    EXPECT_TRUE(w.world.Logged("<color=magenta>Event: use_nitro</color>\namount : 1\n"));
}

}  // namespace
