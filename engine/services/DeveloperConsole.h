#pragma once
// The developer console: commands registered by name with a help text and a least number of
// arguments, run from a typed line ("name arg1 arg2", arguments split on spaces, "quoted
// words" kept together). What the console says (replies, errors, "help") goes to its output
// lines and to the listener, if any. One console for the run; main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DeveloperConsole {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<void(const Arguments&)>;

    static DeveloperConsole& Instance();

    // A second registration of a name replaces the first.
    void RegisterCommand(std::string name, std::string help, int minArgs, Handler handler);
    bool HasCommand(std::string_view name) const;
    // Runs one line; false for a blank line, an unknown command or too few arguments (each
    // answered with an error line).
    bool Execute(std::string_view line);

    // The integer argument at `index`; sets `error` (and answers with an error line) when it is
    // missing or not a whole number, and gives 0 then.
    int ToInt(const Arguments& arguments, std::size_t index, bool& error);

    void Print(std::string line);
    void PrintError(std::string line);
    const std::vector<std::string>& output() const { return output_; }
    // Called with every line the console prints, as it prints it.
    void SetListener(std::function<void(const std::string&)> listener);

    // Forgets every command and line (tests, tear-down).
    void Clear();

private:
    struct Command {
        std::string help;
        int minArgs = 0;
        Handler handler;
    };
    static Arguments Split(std::string_view line);
    void PrintHelp();

    std::map<std::string, Command, std::less<>> commands_;
    std::vector<std::string> output_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace engine
