/*
 * Turns script text into timed commands and feeds them to the developer console. Parse gives each
 * line a time that never falls below the one before it, which lets RunDue walk the list with a
 * single index and stop at the first line that is not due. Load wraps Parse for files; SetLines
 * hands the result to the behaviour, and Start fixes the moment from which the times count.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/ConsoleScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/services/DeveloperConsole.h"

namespace VOXA {

namespace {

// The carriage return is trimmed as well, because Load reads in binary mode and getline removes
// only the newline. For "  fin " first is 2 and the last kept position 4, so 3 characters remain.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<ConsoleScriptLine> ConsoleScript::Parse(const std::string& text, std::string& error) {
    std::vector<ConsoleScriptLine> lines;
    std::istringstream input(text);
    std::string raw;
    int number = 0;
    float lastTime = 0.0f;
    while (std::getline(input, raw)) {
        // Skipped lines are counted too, so the number in an error matches the file.
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // A line without a time inherits the one before: "@5 ini", "fin", "@3 dq" all come out at
        // 5 seconds, in that order.
        float at = lastTime;
        if (line.front() == '@') {
            const auto space = line.find_first_of(" \t");
            // For "@12.5 fin" the space is at 5, so 4 characters from position 1 give "12.5".
            const std::string time = line.substr(1, space == std::string::npos ? space : space - 1);
            float value = 0.0f;
            const auto [stop, code] =
                std::from_chars(time.data(), time.data() + time.size(), value);
            // The whole token must be a number: "12.5x" fails because parsing stops at the x.
            // from_chars also accepts "inf" and "nan", which the finite test turns away, since a
            // line with such a time would never come due and would block those after it.
            if (time.empty() || code != std::errc() || stop != time.data() + time.size() ||
                !std::isfinite(value) || value < 0.0f) {
                error = "line " + std::to_string(number) + ": '" + line +
                        "' does not start with a time in seconds (@12.5)";
                return {};
            }
            at = value;
            line = space == std::string::npos ? std::string() : Trim(line.substr(space));
            if (line.empty()) {
                error = "line " + std::to_string(number) + ": a time without a command";
                return {};
            }
        }
        // Lines keep their order: a time earlier than the line before waits for nothing.
        lastTime = std::max(lastTime, at);
        lines.push_back({lastTime, std::move(line)});
    }
    return lines;
}

std::optional<std::vector<ConsoleScriptLine>> ConsoleScript::Load(const std::filesystem::path& file,
                                                                  std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the console script " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<ConsoleScriptLine> lines = Parse(text.str(), error);
    // An empty script and a failed one both give no lines, so the error text alone tells them
    // apart. It must be empty when Load is called, because Parse never clears it.
    if (!error.empty()) {
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    return lines;
}

// Rewinds to the first line but leaves the clock alone: after Start, the new lines' times still
// count from the original start.
void ConsoleScript::SetLines(std::vector<ConsoleScriptLine> lines) {
    _lines = std::move(lines);
    _next = 0;
}

void ConsoleScript::Start() {
    _startTime = engine::Time::time();
    // Runs lines timed at 0 at once instead of waiting for the first Update.
    RunDue();
}

void ConsoleScript::Update() {
    RunDue();
}

// Runs everything that has come due, so after a long frame several commands may run in one call.
// Each command is copied out of the list first, which keeps its text valid if running it replaces
// the lines.
void ConsoleScript::RunDue() {
    const float elapsed = engine::Time::time() - _startTime;
    while (_next < _lines.size() && _lines[_next].atSeconds <= elapsed) {
        // The index moves first: a command may tear down what runs this script.
        const std::string command = _lines[_next++].command;
        engine::DeveloperConsole::Instance().Print("> " + command);
        engine::DeveloperConsole::Instance().Execute(command);
    }
}

}  // namespace VOXA
