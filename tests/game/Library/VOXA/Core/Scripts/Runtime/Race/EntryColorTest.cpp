/*
 * Checks how EntryColor paints a row: one call gives the graphic the background colour and the
 * texts in the list the text colour, and either kind of target may be null.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoardItem.h"
#include "support/TestWorld.h"

namespace {

TEST(EntryColor, TheGraphicTakesTheBackgroundAndEveryTextTheTextColour) {
    testing_support::TestWorld world;
    auto& row = engine::GameObject::Create("Row");
    auto& background = row.AddComponent<engine::Image>();
    auto& name = engine::GameObject::CreateChild(row, "Name").AddComponent<engine::Text>();
    auto& time = engine::GameObject::CreateChild(row, "Time").AddComponent<engine::Text>();
    const VOXA::EntryColor colors{{0, 0, 0, 0.5f}, {0, 1, 0, 1}};

    // The null between the two texts must be skipped without ending the walk, so the time after it
    // still turns green.
    colors.SetColor(&background, {&name, nullptr, &time});
    EXPECT_EQ(background.color(), colors.backgroundColor);
    EXPECT_EQ(name.color(), colors.textColor);
    EXPECT_EQ(time.color(), colors.textColor);

    // Without a graphic only the texts change.
    const VOXA::EntryColor other{{1, 1, 1, 1}, {1, 0, 0, 1}};
    other.SetColor(nullptr, {&name});
    EXPECT_EQ(background.color(), colors.backgroundColor);
    EXPECT_EQ(name.color(), other.textColor);
}

}  // namespace
