/*
 * Sends each message to the installed sink, or to standard error when there is none, unless
 * logging is switched off.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    Log::Sink sink;
};

LogState& State() {
    // Created on first use, so logging works even during static initialisation.
    static LogState state;
    return state;
}

void WriteToStandardError(LogType type, std::string_view message) {
    const char* prefix = type == LogType::Error     ? "error: "
                         : type == LogType::Warning ? "warning: "
                                                    : "";
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    auto& state = State();
    if (!state.enabled) {
        return;
    }
    if (state.sink) {
        state.sink(type, message);
    } else {
        WriteToStandardError(type, message);
    }
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

}  // namespace engine
