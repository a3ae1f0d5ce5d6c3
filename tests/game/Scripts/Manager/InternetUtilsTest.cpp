/*
 * Runs the real connection probe against a small web server on the same machine. Each call to
 * Probe installs local services with the given address and time-out and then asks InternetUtils
 * whether the internet is there. The routes stand for the answers a probe can meet, among them one
 * that is held back until the test releases it. The last test needs no server and checks how a
 * time-out setting is turned into the value used.
 */
#include "game/Scripts/Manager/InternetUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace {

// The real probe (no scripted one) against a loopback server, its address and time-out the
// services' settings.
class InternetUtilsTest : public ::testing::Test {
protected:
    InternetUtilsTest() {
        server.server().Get("/generate_204", [](const httplib::Request&, httplib::Response& res) {
            res.status = 204;
        });
        server.server().Get("/portal", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>sign in</html>", "text/html");
        });
        server.server().Get(
            "/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // Answers only once the test lets it, so a client that waits would wait for seconds.
        server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Waits at most 500 * 10 ms = 5 s, in short steps, so that a released handler returns
            // quickly and a forgotten release cannot hang the run.
            for (int i = 0; i < 500 && !release; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            res.status = 204;
        });
        server.Start();
    }
    ~InternetUtilsTest() override {
        // Must come before the stop: a handler still waiting in the slow route uses this object,
        // and it should finish before the members are destroyed.
        release = true;
        server.Stop();
        QuenloSDK::SdkServices::Reset();
    }

    bool Probe(const std::string& url, double timeoutSeconds = 2.0) {
        engine::services::ServiceSettings settings;
        settings.probeUrl = url;
        settings.probeTimeoutSeconds = timeoutSeconds;
        QuenloSDK::SdkServices::Install(
            QuenloSDK::SdkServices::MakeLocal(settings, world.dataFolder()));
        return InternetUtils::IsInternetEnabled(false);
    }

    testing_support::TestWorld world;
    test::LoopbackServer server;
    // Atomic because the server's handler reads it on another thread while the test writes it.
    std::atomic<bool> release{false};
};

TEST_F(InternetUtilsTest, OnlyAnAnswerOf204CountsAsOnline) {
    EXPECT_TRUE(Probe(server.Url("/generate_204")));
    // A captive portal's sign-in page, an error and a missing page are no connection.
    EXPECT_FALSE(Probe(server.Url("/portal")));
    EXPECT_FALSE(Probe(server.Url("/broken")));
    EXPECT_FALSE(Probe(server.Url("/missing")));
}

TEST_F(InternetUtilsTest, AServerThatIsDownIsOffline) {
    // Taken while the server still runs, so the address is one that was really in use.
    const std::string url = server.Url("/generate_204");
    server.Stop();
    EXPECT_FALSE(Probe(url));
}

TEST_F(InternetUtilsTest, ASlowServerIsGivenUpOn) {
    EXPECT_FALSE(Probe(server.Url("/slow"), 0.3));
    EXPECT_FALSE(release);  // it gave up before the server answered
    release = true;
    EXPECT_TRUE(Probe(server.Url("/slow"), 2.0));
}

TEST(InternetUtilsTimeout, AnUnusableSettingGivesTheDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Pairs a setting with the time-out used for it. Values up to and including 10 seconds are
    // kept, while zero, negative, larger and non-finite ones become 3.
    const struct {
        double setting;
        double used;
    } cases[] = {{0.5, 0.5},  {3.0, 3.0},  {10.0, 10.0}, {0.0, 3.0},
                 {-1.0, 3.0}, {10.5, 3.0}, {nan, 3.0},   {infinity, 3.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(InternetUtils::TimeoutSeconds(c.setting), c.used) << c.setting;
    }
}

}  // namespace
