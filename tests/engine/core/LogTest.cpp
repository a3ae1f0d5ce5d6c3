/*
 * Collects log lines through a sink and checks that a line logged while the log is off is dropped,
 * not held back for later.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, SinkReceivesLinesUntilSwitchedOff) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    engine::Log::Info("first");
    engine::Log::SetEnabled(false);
    engine::Log::Warning("hidden");
    engine::Log::SetEnabled(true);
    engine::Log::Error("last");
    // The sink refers to the local vector, so it must go before the vector does.
    engine::Log::SetSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "last"}));
}

}  // namespace
