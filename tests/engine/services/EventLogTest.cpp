/*
 * Writes events through an EventLog and checks both of its outlets: a file with one JSON object
 * per line, and batches posted to an HTTP server. The file test reads the lines back after two
 * logs have written to the same path. The upload test uses a loopback server whose refusal can be
 * switched off, to show that refused events stay queued in order.
 */
#include "engine/services/EventLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

// A file that cannot be read counts as having no lines; a line that is not valid JSON makes parse
// throw and fails the test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(engine::ReadFile(file).value_or(""));
    for (std::string line; std::getline(text, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(EventLogTest, AppendsOneLinePerEventInOrderWithItsParameters) {
    test::TempFolder folder;
    const auto file = folder / "events.jsonl";
    {
        engine::services::EventLog log(file, "", 20, 1.0);
        log.Append("analytics", "start_level_007", {});
        log.Append(
            "analytics", "ad_impression",
            {{"ad_format", std::string("INTER")}, {"value", 0.5}, {"count", std::int64_t{3}}});
        log.Append("attribution", "af_inters_displayed", {});
    }
    // A second run appends after the first.
    engine::services::EventLog again(file, "", 20, 1.0);
    again.Append("analytics", "session_2m", {});
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "start_level_007");
    EXPECT_EQ(lines[1]["params"]["ad_format"], "INTER");
    EXPECT_EQ(lines[1]["params"]["value"], 0.5);
    EXPECT_EQ(lines[1]["params"]["count"], 3);
    EXPECT_EQ(lines[2]["service"], "attribution");
    EXPECT_EQ(lines[3]["event"], "session_2m");
    // Sequence numbers start at 1, so the second event carries 2.
    EXPECT_EQ(lines[1]["seq"], 2);
}

TEST(EventLogTest, UploadsBatchesAndKeepsAFailedOne) {
    test::LoopbackServer server;
    std::vector<nlohmann::json> batches;
    bool fail = true;
    server.server().Post("/batch", [&](const httplib::Request& req, httplib::Response& res) {
        if (fail) {
            res.status = 500;
            return;
        }
        batches.push_back(nlohmann::json::parse(req.body));
        res.status = 204;
    });
    server.Start();
    test::TempFolder folder;
    engine::services::EventLog log(folder / "events.jsonl", server.Url("/batch"), 2, 5.0);
    log.Append("analytics", "a", {});
    log.Append("analytics", "b", {});  // a full batch, refused: kept
    EXPECT_EQ(log.pendingUploads(), 2u);
    fail = false;
    log.Append("analytics", "c", {});
    // The two kept events and "c" go out together, so a batch can exceed the size of 2 given
    // above.
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 3u);
    EXPECT_EQ(batches[0][0]["event"], "a");
    EXPECT_EQ(batches[0][2]["event"], "c");
    log.Append("analytics", "d", {});
    // One event is short of a full batch, so "d" waits until it is flushed.
    log.Flush();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1][0]["event"], "d");
    EXPECT_EQ(log.pendingUploads(), 0u);
}

}  // namespace
