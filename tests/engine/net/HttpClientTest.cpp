/*
 * Runs the HTTP client against a real server on the loopback interface, so status codes, headers,
 * timeouts and refused connections go through actual sockets. The fixture registers one route per
 * behaviour and then starts the server; each test sends requests with its own time limit in
 * seconds and reads the outcome from the returned value.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/LoopbackServer.h"

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.server();
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        s.Get("/204", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        s.Get("/500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        s.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "42");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // The delay is five times the 0.3 s limit the timeout test sets, so a slow machine
            // does not blur the result.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Body and content type are joined into one answer, so a single comparison shows what
            // the server received of both.
            res.set_content(req.body + "|" + req.get_header_value("Content-Type"), "text/plain");
        });
        // Started last, so that every route exists before the first request can arrive.
        server.Start();
    }
    // The test framework builds a new fixture for each test, so stopping the server in one does
    // not affect the others.
    test::LoopbackServer server;
};

TEST_F(HttpClientTest, AnswersStatusBodyAndFailures) {
    const auto ok = engine::net::Get(server.Url("/ok"), 5.0);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hello");
    EXPECT_TRUE(ok.error.empty());

    const auto empty = engine::net::Get(server.Url("/204"), 5.0);
    // A success without any content still counts as ok.
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.status, 204);

    const auto error = engine::net::Get(server.Url("/500"), 5.0);
    EXPECT_FALSE(error.ok);
    EXPECT_EQ(error.status, 500);
    EXPECT_EQ(error.error, "HTTP 500");

    const auto busy = engine::net::Get(server.Url("/busy"), 5.0);
    EXPECT_FALSE(busy.ok);
    // The wait comes from the Retry-After header that /busy sends along with its 429.
    EXPECT_EQ(busy.retryAfterSeconds, 42);
}

TEST_F(HttpClientTest, TimesOutAndRefusesOtherSchemes) {
    const auto slow = engine::net::Get(server.Url("/slow"), 0.3);
    EXPECT_FALSE(slow.ok);
    // Status 0 stands for no HTTP answer at all, and the reason is then in the error text.
    EXPECT_EQ(slow.status, 0);
    EXPECT_FALSE(slow.error.empty());

    // An address setting must not read the machine's files.
    const auto file = engine::net::Get("file:///etc/hostname", 1.0);
    EXPECT_FALSE(file.ok);

    // Nothing listens after this, so the request fails on connecting and not on a status code.
    server.Stop();
    const auto gone = engine::net::Get(server.Url("/ok"), 1.0);
    EXPECT_FALSE(gone.ok);
}

TEST_F(HttpClientTest, PostsItsBodyAsJson) {
    const auto echo = engine::net::Post(server.Url("/echo"), R"({"a":1})", 5.0);
    EXPECT_TRUE(echo.ok);
    EXPECT_EQ(echo.body, R"({"a":1}|application/json)");
}

}  // namespace
