/*
 * Types into a ConsoleWindow, submits lines and checks what reaches the shared DeveloperConsole.
 * The fixture registers a "say" command that stores its first argument in a member, so a test
 * reads a submitted line's effect back from that vector. The console is a singleton that outlives
 * each test, so the fixture clears it on both sides.
 */
#include "engine/services/ConsoleWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/DeveloperConsole.h"
#include "support/TestWorld.h"

namespace {

using engine::DeveloperConsole;

class ConsoleWindowTest : public ::testing::Test {
protected:
    ConsoleWindowTest() {
        DeveloperConsole::Instance().Clear();
        DeveloperConsole::Instance().RegisterCommand(
            "say", "Says it", 1, [this](const auto& arguments) { said.push_back(arguments[0]); });
        window = &engine::GameObject::Create("Console").AddComponent<engine::ConsoleWindow>();
    }
    // The registered command captures this, so it is cleared here, before the members it writes to
    // are destroyed.
    ~ConsoleWindowTest() override { DeveloperConsole::Instance().Clear(); }

    testing_support::TestWorld world;
    engine::ConsoleWindow* window = nullptr;
    std::vector<std::string> said;
};

TEST_F(ConsoleWindowTest, ATypedLineRunsOnSubmitAndIsRemembered) {
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(engine::GameObject::Find("ConsolePanel"), nullptr) << "hidden until opened";
    window->SetOpen(true);
    EXPECT_NE(engine::GameObject::Find("ConsolePanel"), nullptr);
    window->Type("`say hé");  // the opening key's character is not typed
    // "hé" is three bytes in UTF-8; erasing only the last one would leave half a character ahead
    // of "llo".
    window->Erase();          // a whole two-byte character
    window->Type("llo");
    EXPECT_EQ(window->line(), "say hllo");
    window->Submit();
    EXPECT_EQ(said, (std::vector<std::string>{"hllo"}));
    EXPECT_EQ(window->line(), "");

    window->Type("say again");
    window->Submit();
    // Positive steps go to older lines, negative ones to newer.
    window->Recall(1);
    EXPECT_EQ(window->line(), "say again");
    window->Recall(1);
    EXPECT_EQ(window->line(), "say hllo");
    window->Recall(-1);
    EXPECT_EQ(window->line(), "say again");
    window->Recall(-1);
    EXPECT_EQ(window->line(), "") << "past the newest line: an empty one";
}

TEST_F(ConsoleWindowTest, ABlankLineRunsNothing) {
    window->SetOpen(true);
    window->Type("   ");
    window->Submit();
    EXPECT_TRUE(DeveloperConsole::Instance().output().empty());
}

}  // namespace
