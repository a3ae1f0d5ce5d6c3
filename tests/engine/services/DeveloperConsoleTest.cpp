/*
 * Runs command lines through the shared DeveloperConsole and checks argument splitting, refusals,
 * number parsing and the help list. Each test registers its own commands, with lambdas that write
 * to the test's locals. The fixture therefore clears the console before and after each test, so
 * that no command or listener is called once those locals are gone.
 */
#include "engine/services/DeveloperConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DeveloperConsole;

class Console : public ::testing::Test {
protected:
    Console() { console.Clear(); }
    ~Console() override { console.Clear(); }
    DeveloperConsole& console = DeveloperConsole::Instance();
};

TEST_F(Console, CommandsGetTheirArgumentsSplitOnSpacesWithQuotesKeptTogether) {
    std::vector<std::string> seen;
    console.RegisterCommand("say", "Says it", 1, [&](const auto& arguments) { seen = arguments; });
    // Leading and repeated spaces yield no empty arguments, and the quotes themselves are dropped.
    EXPECT_TRUE(console.Execute("  say hello   \"big world\" 3 "));
    EXPECT_EQ(seen, (std::vector<std::string>{"hello", "big world", "3"}));
}

TEST_F(Console, UnknownCommandsAndTooFewArgumentsAreAnsweredAndRunNothing) {
    int runs = 0;
    console.RegisterCommand("target", "Changes the camera target by a direction", 1,
                            [&](const auto&) { ++runs; });
    EXPECT_FALSE(console.Execute("warp 9"));
    EXPECT_FALSE(console.Execute("target"));
    // A blank line returns false but is not answered, which is why the output below holds two
    // lines for three refusals.
    EXPECT_FALSE(console.Execute("   "));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(console.output(),
              (std::vector<std::string>{
                  "Error: Unknown command: warp (type help for the list)",
                  "Error: target needs at least 1 argument: Changes the camera target by a "
                  "direction"}));
}

TEST_F(Console, WholeNumberArgumentsReportTheirErrors) {
    struct Case {
        std::vector<std::string> arguments;
        int value;
        bool error;
    } const cases[] = {
        {{"12"}, 12, false}, {{"-3"}, -3, false}, {{"1.5"}, 0, true},
        {{"x"}, 0, true},    {{"7x"}, 0, true},   {{}, 0, true},
    };
    for (const Case& c : cases) {
        bool error = false;
        // Text has to be a whole number to its end: "7x" is an error with value 0, not 7.
        EXPECT_EQ(console.ToInt(c.arguments, 0, error), c.value);
        EXPECT_EQ(error, c.error) << (c.arguments.empty() ? "(none)" : c.arguments[0]);
    }
}

TEST_F(Console, HelpListsEveryCommandAndTheListenerHearsEachLine) {
    std::vector<std::string> heard;
    console.SetListener([&](const std::string& line) { heard.push_back(line); });
    console.RegisterCommand("list", "Lists all the entities in the scene", 0, [](const auto&) {});
    console.RegisterCommand("dini", "Deinitializes the race", 0, [](const auto&) {});
    EXPECT_TRUE(console.Execute("help"));
    // Help lists by name, not by registration: "dini" was registered last and comes first.
    EXPECT_EQ(heard, (std::vector<std::string>{"dini - Deinitializes the race",
                                               "list - Lists all the entities in the scene"}));
}

}  // namespace
