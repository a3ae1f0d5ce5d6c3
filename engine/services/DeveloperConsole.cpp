/*
 * Turns a typed line into words, takes the first as the command's name and hands the rest to the
 * handler registered under it. Replies, errors and the help list all leave through Print, which
 * tells the listener first and then keeps the line in a bounded list. A handler can read a
 * whole-number argument through ToInt, which reports a bad one itself.
 */
#include "engine/services/DeveloperConsole.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Lines kept for the console's window; older ones drop off the top.
constexpr std::size_t kMaxOutputLines = 200;

}  // namespace

DeveloperConsole& DeveloperConsole::Instance() {
    static DeveloperConsole console;
    return console;
}

void DeveloperConsole::RegisterCommand(std::string name, std::string help, int minArgs,
                                       Handler handler) {
    commands_[std::move(name)] = Command{std::move(help), minArgs, std::move(handler)};
}

bool DeveloperConsole::HasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

// A quote mark switches a mode in which spaces belong to the word, and is itself dropped. So say
// "big box" 2 gives the three words say, big box and 2, while a"b c"d gives the single word ab cd.
// An unclosed quote runs to the end of the line.
DeveloperConsole::Arguments DeveloperConsole::Split(std::string_view line) {
    Arguments words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote starts a word even when nothing is inside, so "" gives an empty argument
            // instead of none.
            inWord = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

bool DeveloperConsole::Execute(std::string_view line) {
    Arguments words = Split(line);
    if (words.empty()) {
        return false;
    }
    const std::string name = words.front();
    words.erase(words.begin());
    // Answered before the table is searched, so help needs no registration.
    if (name == "help") {
        PrintHelp();
        return true;
    }
    const auto found = commands_.find(name);
    if (found == commands_.end()) {
        PrintError("Unknown command: " + name + " (type help for the list)");
        return false;
    }
    if (static_cast<int>(words.size()) < found->second.minArgs) {
        PrintError(name + " needs at least " + std::to_string(found->second.minArgs) + " argument" +
                   (found->second.minArgs == 1 ? "" : "s") + ": " + found->second.help);
        return false;
    }
    // A copy: a handler may register or replace commands.
    const Handler handler = found->second.handler;
    handler(words);
    return true;
}

// The flag is set on failure but never cleared, so a caller can start it at false, read several
// arguments and test it once. The index counts from 0, the message from 1.
int DeveloperConsole::ToInt(const Arguments& arguments, std::size_t index, bool& error) {
    if (index >= arguments.size()) {
        error = true;
        PrintError("Argument " + std::to_string(index + 1) + " is missing");
        return 0;
    }
    const std::string& text = arguments[index];
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so 12x leaves stop short of end and
    // is refused. A number too large for int comes back as an error code.
    if (code != std::errc() || stop != end) {
        error = true;
        PrintError("Argument '" + text + "' is not a whole number");
        return 0;
    }
    return value;
}

void DeveloperConsole::Print(std::string line) {
    // The listener must come first: the line is moved into the list below.
    if (listener_) {
        listener_(line);
    }
    output_.push_back(std::move(line));
    if (output_.size() > kMaxOutputLines) {
        output_.erase(output_.begin());
    }
}

void DeveloperConsole::PrintError(std::string line) {
    Print("Error: " + std::move(line));
}

void DeveloperConsole::SetListener(std::function<void(const std::string&)> listener) {
    listener_ = std::move(listener);
}

void DeveloperConsole::PrintHelp() {
    for (const auto& [name, command] : commands_) {
        Print(name + " - " + command.help);
    }
}

void DeveloperConsole::Clear() {
    commands_.clear();
    output_.clear();
    listener_ = nullptr;
}

}  // namespace engine
