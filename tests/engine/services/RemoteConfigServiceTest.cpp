/*
 * Fetches configuration from a loopback HTTP server and checks which value a key gives before and
 * after activation, and after failed fetches. A key's value passes through stages: a default set
 * in code, a fetched value that waits, then an active remote value once Activate has run.
 * Callbacks arrive on a later frame, so the tests step the world after each Fetch or Activate
 * before they look at the result. The last test needs no server and reads text as bool, whole
 * number and so on.
 */
#include "engine/services/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

#include "engine/core/MainThread.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace {

using engine::services::FetchStatus;
using engine::services::LastFetchStatus;
using engine::services::LocalRemoteConfig;
using engine::services::ValueSource;

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // Each route stands for one kind of answer, so a test picks its outcome by the path it
    // fetches. The routes are in place before the server starts.
    void SetUp() override {
        auto& s = server.server();
        s.Get("/values", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                R"({"ads_interval": 45, "hien_qc": true, "level": "1,2", "ratio": 0.25})",
                "application/json");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
        s.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            // The array is never closed, so the request succeeds with status 200 but its body does
            // not parse.
            res.set_content("[1, 2", "application/json");
        });
        s.Get("/throttle", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "60");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 0.3 second timeout the failure test gives this route, so the client
            // gives up first.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content(R"({"ads_interval": 1})", "application/json");
        });
        server.Start();
    }

    // Fetches and returns the status delivered on the next frame (never inside the call).
    FetchStatus FetchNow(LocalRemoteConfig& config) {
        // The callback writes to this local by reference, so it has to run within the single Step
        // below, before the function returns.
        std::optional<FetchStatus> got;
        config.Fetch(0.0, [&](FetchStatus status) { got = status; });
        EXPECT_FALSE(got.has_value());
        world.Step();
        EXPECT_TRUE(got.has_value());
        // Pending stands for a callback that never came; it keeps the caller going after the
        // failed expectation instead of reading an empty optional.
        return got.value_or(FetchStatus::Pending);
    }

    testing_support::TestWorld world;
    test::LoopbackServer server;
};

TEST_F(RemoteConfigServiceTest, ServedValuesAreActiveOnlyAfterActivation) {
    LocalRemoteConfig config(server.Url("/values"), 5.0);
    config.SetDefaults({{"ads_interval", "30"}, {"draw_theme", "1"}});
    EXPECT_EQ(config.GetValue("ads_interval").source, ValueSource::Default);
    EXPECT_EQ(FetchNow(config), FetchStatus::Success);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("ads_interval").text, "30");  // fetched, not yet active
    bool changed = false;
    config.Activate([&](bool c) { changed = c; });
    world.Step();
    EXPECT_TRUE(changed);
    const auto interval = config.GetValue("ads_interval");
    EXPECT_EQ(interval.source, ValueSource::Remote);
    EXPECT_EQ(interval.AsLong(), 45);
    EXPECT_TRUE(config.GetValue("hien_qc").AsBool());
    EXPECT_EQ(config.GetValue("level").text, "1,2");
    EXPECT_DOUBLE_EQ(config.GetValue("ratio").AsDouble(), 0.25);
    // The server sends no "draw_theme", so activation leaves its default in force.
    EXPECT_EQ(config.GetValue("draw_theme").source, ValueSource::Default);
    // Static marks a key that has neither a remote value nor a default.
    EXPECT_EQ(config.GetValue("missing").source, ValueSource::Static);
}

TEST_F(RemoteConfigServiceTest, FailuresKeepTheActiveValues) {
    // This config holds activated values throughout the failures below, which happen in other
    // instances; the last line checks that they left it alone.
    LocalRemoteConfig good(server.Url("/values"), 5.0);
    ASSERT_EQ(FetchNow(good), FetchStatus::Success);
    good.Activate({});
    world.Step();

    struct Case {
        const char* path;
        double timeout;
        FetchStatus expected;
    };
    const Case cases[] = {{"/broken", 5.0, FetchStatus::Failure},
                          {"/garbage", 5.0, FetchStatus::Failure},
                          {"/slow", 0.3, FetchStatus::Failure},
                          {"/throttle", 5.0, FetchStatus::Throttled},
                          {"", 5.0, FetchStatus::Failure}};
    for (const Case& c : cases) {
        LocalRemoteConfig config(*c.path ? server.Url(c.path) : std::string(), c.timeout);
        config.SetDefaults({{"ads_interval", "30"}});
        EXPECT_EQ(FetchNow(config), c.expected) << c.path;
        // A throttled fetch is also recorded as a Failure here; only the status given to the
        // callback tells the two apart.
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure) << c.path;
        // Activating after a failed fetch must not replace the default with anything.
        config.Activate({});
        world.Step();
        EXPECT_EQ(config.GetValue("ads_interval").text, "30") << c.path;
        EXPECT_EQ(config.GetValue("ads_interval").source, ValueSource::Default) << c.path;
    }
    EXPECT_EQ(good.GetValue("ads_interval").AsLong(), 45);
}

TEST_F(RemoteConfigServiceTest, ThrottledFetchesWaitWithoutAskingTheServer) {
    int asked = 0;
    server.server().Get("/count", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.status = 429;
        res.set_header("Retry-After", "60");
    });
    LocalRemoteConfig config(server.Url("/count"), 5.0);
    EXPECT_EQ(FetchNow(config), FetchStatus::Throttled);
    // The first answer asked for a 60 second wait, so this call is refused locally and the request
    // count stays at 1.
    EXPECT_EQ(FetchNow(config), FetchStatus::Throttled);
    EXPECT_EQ(asked, 1);
    EXPECT_GT(config.Info().throttledEndMilliseconds, 0);
}

TEST(ConfigValueTest, ReadsTextAsItsTypes) {
    using engine::services::ConfigValue;
    EXPECT_TRUE(ConfigValue{"TRUE"}.AsBool());
    EXPECT_TRUE(ConfigValue{"1"}.AsBool());
    EXPECT_FALSE(ConfigValue{"false"}.AsBool());
    // Only some words count as true; other text reads as false, not as an error.
    EXPECT_FALSE(ConfigValue{"yes"}.AsBool());
    // The fraction is cut off towards zero: -7.9 gives -7, where rounding would give -8.
    EXPECT_EQ(ConfigValue{"-7.9"}.AsLong(), -7);
    EXPECT_EQ(ConfigValue{"abc"}.AsLong(), 0);
    // Past the whole numbers' range the nearest end stands (the conversion is undefined there).
    EXPECT_EQ(ConfigValue{"1e300"}.AsLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ConfigValue{"-1e300"}.AsLong(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
