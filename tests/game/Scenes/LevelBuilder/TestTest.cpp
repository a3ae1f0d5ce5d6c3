// The template preview component: shows one entry of its list with that entry's sky.
#include "game/Scenes/LevelBuilder/Test.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "support/TestWorld.h"

namespace {

TEST(PreviewTest, ShowsTheEntryAtTheIndexWithItsSky) {
    testing_support::TestWorld world;
    ::Test& preview = engine::GameObject::Create("Preview").AddComponent<::Test>();
    for (const char* name : {"Level_1", "Level_2"}) {
        // Templates and skies are matched by position, so both lists must grow together.
        preview.templates.emplace_back(engine::GameObject::CreateTemplate(name));
        preview.skybox.push_back(std::make_shared<engine::Material>("Skybox/Gradient", name));
    }
    struct Case {
        int index;
        const char* shown;  // nullptr: nothing shown
    };
    // The cases run in order on one preview: switch, repeat, one past the end, negative, then back
    // to a good index. A bad index therefore has to clear what the case before it showed, and must
    // not stop the next good one.
    const Case cases[] = {{0, "Level_1(Clone)"}, {1, "Level_2(Clone)"}, {1, "Level_2(Clone)"},
                          {2, nullptr},          {-1, nullptr},         {0, "Level_1(Clone)"}};
    for (const Case& c : cases) {
        preview.index = c.index;
        preview.OnChange();
        if (c.shown == nullptr) {
            EXPECT_EQ(preview.shown(), nullptr) << c.index;
            EXPECT_EQ(preview.transform().childCount(), 0) << c.index;
            // The log is kept across cases, but the message carries the index, so 2 and -1 are
            // told apart.
            EXPECT_TRUE(world.Logged("Preview has no template " + std::to_string(c.index)));
            continue;
        }
        ASSERT_NE(preview.shown(), nullptr) << c.index;
        EXPECT_EQ(preview.shown()->name(), c.shown);
        EXPECT_TRUE(preview.shown()->activeInHierarchy());
        EXPECT_EQ(preview.transform().childCount(), 1) << c.index;  // the last one went
        EXPECT_EQ(engine::RenderSettings::current().skybox,
                  preview.skybox[static_cast<std::size_t>(c.index)]);
    }
}

}  // namespace
