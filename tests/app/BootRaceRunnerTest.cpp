// The boot on to the race by the game's own way (the campaign launch of the player's level
// through the game-flow service), headless and as a picture, with the connectivity probe
// pointed at a loopback server that answers 204 as the public check address does.
#include <gtest/gtest.h>

#include <string>

#include "support/LoopbackServer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

using test::Shell;
using test::ShellRun;

class BootRaceRunner : public ::testing::Test {
protected:
    BootRaceRunner() {
        server.server().Get("/generate_204", [](const httplib::Request&, httplib::Response& res) {
            res.status = 204;
        });
        server.Start();
    }
    std::string Environment() const {
        return "BIKERACE_DATA_DIR=" + folder.path().string() +
               " BIKERACE_PROBE_URL=" + server.Url("/generate_204") + " ";
    }
    test::LoopbackServer server;
    test::TempFolder folder;
};

TEST_F(BootRaceRunner, TheCampaignLaunchReachesTheRaceScreenAndItsPopups) {
    for (const std::string screen : {"GameScene", "PausePopup"}) {
        SCOPED_TRACE(screen);
        const ShellRun run =
            Shell(Environment() + BIKERACE_APP " --headless --screen " + screen + " --frames 30");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("boot reached " + screen), std::string::npos) << run.output;
    }
}

TEST_F(BootRaceRunner, OfflineTheLaunchStopsAtTheNoInternetPopup) {
    test::TempFolder data;
    const ShellRun run = Shell("BIKERACE_DATA_DIR=" + data.path().string() +
                               " BIKERACE_PROBE_URL=http://127.0.0.1:9/unused " BIKERACE_APP
                               " --headless --screen GameScene --frames 10");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("showing HomeScene"), std::string::npos) << run.output;
}

}  // namespace
