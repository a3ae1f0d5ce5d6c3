#pragma once
// The engine logger: every log line of the game goes through here. It can be switched off
// (the game does so at start-up) and tests can read what was written through a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    // Switched off, nothing reaches the sink.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the sink (standard error by default); an empty sink restores the default.
    static void SetSink(Sink sink);
};

}  // namespace engine
