#pragma once
// Developer console commands read from a text file and given to the console as the game runs:
// one command per line, run in order; a line may start with "@<seconds>" to wait until that
// much game time has passed since the script began ("@12.5 fin"). Blank lines and lines starting
// with "#" are skipped. Lets tests and developers script a race without a keyboard.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace VOXA {

struct ConsoleScriptLine {
    float atSeconds = 0.0f;
    std::string command;
};

class ConsoleScript : public engine::Behaviour {
public:
    // The lines of a script text; a malformed time is reported in `error` (with its line
    // number) and gives no lines.
    static std::vector<ConsoleScriptLine> Parse(const std::string& text, std::string& error);
    // The script of a file, or none (with `error`) when it cannot be read or parsed.
    static std::optional<std::vector<ConsoleScriptLine>> Load(const std::filesystem::path& file,
                                                              std::string& error);

    void SetLines(std::vector<ConsoleScriptLine> lines);
    bool Done() const { return _next >= _lines.size(); }

    void Start() override;
    void Update() override;

private:
    void RunDue();

    std::vector<ConsoleScriptLine> _lines;
    std::size_t _next = 0;
    float _startTime = 0.0f;
};

}  // namespace VOXA
