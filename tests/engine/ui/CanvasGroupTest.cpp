// How nested canvas groups combine, and what a graphic finally shows.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/UiWorld.h"

namespace {

using engine::CanvasGroup;

// The table fills this by position, so the order of the fields matters: {true, 0.5f, false} is a
// present group with alpha 0.5 that is not interactable. Empty braces leave present false, and no
// group is added at all.
struct GroupSetting {
    bool present = false;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
    bool ignoreParents = false;
    bool enabled = true;
};

// The settings go on two nested objects; the last three fields are what a leaf inside both should
// end up with.
struct CombineCase {
    const char* name;
    GroupSetting outer;
    GroupSetting inner;
    float alpha;
    bool interactable;
    bool blocks;
};

class CanvasGroupTest : public testing_support::UiWorld {};

TEST_F(CanvasGroupTest, NestedGroupsCombine) {
    const CombineCase cases[] = {
        {"no groups", {}, {}, 1.0f, true, true},
        {"alphas multiply", {true, 0.5f}, {true, 0.4f}, 0.2f, true, true},
        {"outer not interactable", {true, 1.0f, false}, {true}, 1.0f, false, true},
        {"inner lets nothing through", {true}, {true, 1.0f, true, false}, 1.0f, true, false},
        {"inner ignores the outer",
         {true, 0.5f, false, false},
         {true, 0.8f, true, true, true},
         0.8f,
         true,
         true},
        {"disabled outer does not count",
         {true, 0.0f, false, false, false, false},
         {true, 0.5f},
         0.5f,
         true,
         true},
    };
    engine::Canvas& canvas = MakeCanvas();
    // Objects of earlier cases stay under the canvas. That does no harm, since each leaf is looked
    // up through its own parents, not its siblings.
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& outer = MakeFill("outer", canvas);
        auto& inner = MakeFill("inner", outer);
        auto& leaf = MakeFill("leaf", inner);
        auto apply = [](engine::RectTransform& at, const GroupSetting& setting) {
            // Without this return a "no groups" case would add default groups and no longer test
            // an object that has none.
            if (!setting.present) {
                return;
            }
            auto& group = at.gameObject().AddComponent<CanvasGroup>();
            group.SetAlpha(setting.alpha);
            group.SetInteractable(setting.interactable);
            group.SetBlocksRaycasts(setting.blocks);
            group.SetIgnoreParentGroups(setting.ignoreParents);
            group.SetEnabled(setting.enabled);
        };
        apply(outer, c.outer);
        apply(inner, c.inner);
        // The leaf has no group of its own, so the state comes wholly from its ancestors: alphas
        // of 0.5 and 0.4 give 0.2. A group that ignores its parents ends the chain, so 0.8 inside
        // 0.5 stays 0.8.
        const engine::CanvasGroupState state = CanvasGroup::Combined(leaf.gameObject());
        EXPECT_FLOAT_EQ(state.alpha, c.alpha);
        EXPECT_EQ(state.interactable, c.interactable);
        EXPECT_EQ(state.blocksRaycasts, c.blocks);
    }
}

TEST_F(CanvasGroupTest, AlphaIsClampedAndFadesTheGraphicsBelow) {
    engine::Canvas& canvas = MakeCanvas();
    auto& panel = MakeFill("panel", canvas);
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    // The image is a child of the object with the group, so its fade is inherited.
    auto& image = MakeFill("image", panel).gameObject().AddComponent<engine::Image>();
    image.SetColor({1.0f, 0.5f, 0.0f, 0.8f});

    // Out-of-range alphas are pulled to the nearest end of 0 to 1.
    group.SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    group.SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    group.SetAlpha(0.5f);
    const engine::Color shown = image.finalColor();
    EXPECT_FLOAT_EQ(shown.r, 1.0f);
    EXPECT_FLOAT_EQ(shown.g, 0.5f);
    // Only alpha is scaled, 0.8 * 0.5 = 0.4; red and green keep the image's own values.
    EXPECT_FLOAT_EQ(shown.a, 0.4f);
}

}  // namespace
