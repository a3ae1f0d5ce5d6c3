// Colour lists, livery lists and the control pictures of gamepads.
#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/GamepadIconDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"

namespace {

TEST(ColorList, RandomColoursComeFromTheListOrAreWhite) {
    VOXA::ColorList list;
    // An empty list has nothing to draw from and answers white.
    EXPECT_EQ(list.GetRandom(), engine::Color::white);
    list.colors = {engine::Color::red, engine::Color::blue};
    // A fixed seed makes the draws the same on every run, so the check that both colours turn up
    // cannot fail by chance.
    engine::Random random(3);
    std::set<float> reds;
    for (int i = 0; i < 50; ++i) {
        const engine::Color c = list.GetRandom(random);
        EXPECT_TRUE(c == engine::Color::red || c == engine::Color::blue);
        // Red and blue differ in their red component, so two distinct values in the set mean that
        // both entries were drawn.
        reds.insert(c.r);
    }
    EXPECT_EQ(reds.size(), 2u);
}

TEST(LiveryList, IndexOfAndRandomEntries) {
    VOXA::LiveryList list;
    EXPECT_EQ(list.GetRandom(), nullptr);
    list.liveries = {{"tex/a", "", engine::Color::white}, {"tex/b", "", engine::Color::white}};
    EXPECT_EQ(list.GetIndexOf("tex/b"), 1);
    // An unknown livery gives 0, the same answer as for the first entry, so the result alone does
    // not tell a caller that the name was missing.
    EXPECT_EQ(list.GetIndexOf("tex/zzz"), 0);
    const VOXA::LiveryData* picked = list.GetRandom();
    ASSERT_NE(picked, nullptr);
    // The pointer refers to the list's own entry, not to a copy, and holds only while that entry
    // stays in place.
    EXPECT_TRUE(picked == &list.liveries[0] || picked == &list.liveries[1]);
}

TEST(GamepadIcons, ControlPathsIgnoreCaseAndSpaces) {
    VOXA::GamepadIcons icons;
    icons.leftStick = "ls";
    icons.dpadUp = "up";
    icons.buttonSouth = "a";
    icons.startButton = "start";
    struct Case {
        const char* path;
        const std::string* expected;
    } const cases[] = {
        {"Left Stick", &icons.leftStick},
        {"leftStick/x", &icons.leftStick},
        {"D-Pad/Up", &icons.dpadUp},
        {"dpad/up", &icons.dpadUp},
        {"buttonSouth", &icons.buttonSouth},
        {"Start", &icons.startButton},
        {"buttonSouth/x", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const Case& c : cases) {
        // Addresses are compared, not texts, so each path must lead to the very member expected. A
        // stick accepts a trailing axis, a button does not.
        EXPECT_EQ(icons.GetSprite(c.path), c.expected) << c.path;
    }
}

TEST(GamepadIconDefinition, IconSetsByControllerFamily) {
    VOXA::GamepadIconDefinition definition;
    definition.gamepadIcons.resize(2);
    definition.gamepadIcons[0].type = VOXA::InputController::Xbox;
    definition.gamepadIcons[1].type = VOXA::InputController::PS5;
    EXPECT_EQ(definition.GetIconSet(VOXA::InputController::PS5), &definition.gamepadIcons[1]);
    // A family without a set gets null; it does not borrow the set of a related controller.
    EXPECT_EQ(definition.GetIconSet(VOXA::InputController::PS4), nullptr);
}

}  // namespace
