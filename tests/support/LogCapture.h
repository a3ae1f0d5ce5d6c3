#pragma once
// Collects the engine's log lines while it lives, then gives the default sink back.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

struct LogLine {
    engine::LogType type;
    std::string text;
};

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogType type, std::string_view text) {
            lines_.push_back({type, std::string(text)});
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::SetSink({}); }

    const std::vector<LogLine>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }
    // True when some line of that type contains every one of the given pieces.
    bool Has(engine::LogType type, std::initializer_list<std::string_view> pieces) const {
        for (const LogLine& line : lines_) {
            bool all = line.type == type;
            for (std::string_view piece : pieces) {
                all = all && line.text.find(piece) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<LogLine> lines_;
};

}  // namespace test
