/*
 * Turns console commands into calls on CheatTools and prints a reply for each. Register binds the
 * two commands to their handlers, and both handlers ask IsAllowed before anything else, because
 * the cheats that RunCheat calls do not check it themselves. RunCheat picks the cheat by its first
 * argument and passes the second on as raw text, leaving parsing and range checks to CheatTools.
 */
#include "game/Scripts/Cheat/CheatToolsCommands.h"

#include <string>

#include "engine/services/DeveloperConsole.h"
#include "game/Scripts/Cheat/CheatTools.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using Arguments = engine::DeveloperConsole::Arguments;

void Reply(bool done, const std::string& line) {
    engine::DeveloperConsole& console = engine::DeveloperConsole::Instance();
    if (done) {
        console.Print(line);
    } else {
        console.PrintError(line);
    }
}

void TogglePanel(const Arguments& /*arguments*/) {
    if (!CheatTools::IsAllowed()) {
        Reply(false, CheatTools::kRefusal);
        return;
    }
    const CheatTools* tools = CheatTools::Find();
    // A panel that is hidden or not built yet counts as closed, and both cases lead to Show, which
    // builds it if needed.
    if (tools && tools->gameObject().activeSelf()) {
        CheatTools::Hide();
        Reply(true, "Cheat panel closed");
    } else {
        CheatTools::Show();
        Reply(true, "Cheat panel open");
    }
}

void RunCheat(const Arguments& arguments) {
    if (!CheatTools::IsAllowed()) {
        Reply(false, CheatTools::kRefusal);
        return;
    }
    // Needs at least one argument; Register passes 1 as the argument count for this command.
    const std::string& name = arguments[0];
    // A missing value becomes empty text, which the parsers refuse, so "cheat cash" alone changes
    // nothing and prints the hint.
    const std::string value = arguments.size() > 1 ? arguments[1] : std::string();
    UserInfo& user = UserInfo::Instance();
    if (name == "cash") {
        const bool done = CheatTools::AddCash(value);
        // The balance is read back after the change, so the reply shows the amount really held,
        // not the one typed.
        Reply(done, done ? "Cash " + std::to_string(user.Cash()) : "Cash: give a whole number");
    } else if (name == "level") {
        const bool done = CheatTools::SetLevel(value);
        Reply(done, done ? "Level " + std::to_string(user.level) : "Level: give a number from 1");
    } else if (name == "tutorial") {
        const bool done = CheatTools::SetLevelTutorial(value);
        Reply(done, done ? "Tutorial step " + std::to_string(user.tutorialStep)
                         : "Tutorial: give a step from 0");
    } else if (name == "timescale") {
        const bool done = CheatTools::SetTimeScale(value);
        // Echoes the typed text, so "0.50" is answered with "Time scale 0.50".
        Reply(done, done ? "Time scale " + value : "Time scale: give a number from 0 to 10");
    } else if (name == "nextday") {
        CheatTools::NextDayNow();
        Reply(true, "Daily rewards one day on");
    } else if (name == "finish") {
        const bool done = CheatTools::FinishFocusedRace();
        Reply(done, done ? "Race finished" : "No race with a focused racer");
    } else if (name == "unlockbikes") {
        // Zero counts as success too: when every shop bike is owned, the reply is "0 bikes
        // unlocked".
        Reply(true, std::to_string(CheatTools::UnlockAllShopBikes()) + " bikes unlocked");
    } else {
        Reply(false, "Unknown cheat " + name +
                         " (cash, level, tutorial, timescale, nextday, finish, unlockbikes)");
    }
}

}  // namespace

void CheatToolsCommands::Register() {
    engine::DeveloperConsole& console = engine::DeveloperConsole::Instance();
    console.RegisterCommand("cheats", "Shows or hides the cheat panel", 0, &TogglePanel);
    // The names in this help text repeat those compared in RunCheat and listed in its
    // unknown-cheat reply, so a new cheat has to be added in all three places.
    console.RegisterCommand("cheat",
                            "Runs a cheat: cash N, level N, tutorial N, timescale X, nextday, "
                            "finish, unlockbikes",
                            1, &RunCheat);
}
