// Anchor, pivot and size arithmetic of rect transforms, how they follow their parent and the
// screen, and how they stay in step with the Transform.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/UiWorld.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using testing_support::RectSpec;

// Sets up small trees of rects, changes anchors, sizes, parents or the screen, and checks the
// numbers that follow from it. Most tests hang children under a 400 x 200 panel whose pivot is the
// origin, so its edges lie at x -200 and 200 and y -100 and 100, and the expected values can be
// worked out from those. Local values are read from the rect and its Transform, and worldCorners()
// shows where the edges end up. The canvas tests do the same with the screen as the outermost
// rectangle. Nothing here steps a frame, so each change must show in the next read.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

void ExpectVec(const Vector2& actual, const Vector2& expected) {
    // An absolute tolerance, because many expected values are 0, where the relative comparison of
    // EXPECT_FLOAT_EQ leaves almost no room for rounding.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class RectTransformTest : public testing_support::UiWorld {
protected:
    // A 400 x 200 panel with its pivot at the centre and no rect above it.
    RectTransform& MakePanel() {
        GameObject& object = GameObject::Create("Panel");
        auto& panel = object.AddComponent<RectTransform>();
        // With no parent rect there is nothing to stretch against, so the size delta is the whole
        // size.
        panel.SetSizeDelta({400.0f, 200.0f});
        return panel;
    }
};

struct AnchorCase {
    const char* name;
    // Listed as anchor minimum, anchor maximum, pivot, anchored position and size delta.
    RectSpec spec;
    // Measured from the child's own pivot, so a pivot at the lower-left corner gives x and y of 0.
    Rect rect;
    // The child's pivot seen from the panel's pivot.
    Vector2 localPosition;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
    // The size is the anchored share of the parent plus the size delta: stretched with margins,
    // 400 - 20 = 380 by 200 - 10 = 190. The local position is the anchor point plus the anchored
    // position: top left, (-200, 100) + (10, -20) = (-190, 80). With anchors apart, the pivot
    // picks the reference point between them, so the middle half with pivot (0, 0) starts at its
    // lower-left corner, (-100, -100).
    const AnchorCase cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
         {-50, -25, 100, 50},
         {0, 0}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
         {-190, -95, 380, 190},
         {0, 0}},
        {"top left", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}}, {0, -50, 100, 50}, {-190, 80}},
        {"bottom right", {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}}, {-60, 0, 60, 40}, {195, -95}},
        {"horizontal stretch",
         {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {-40, 20}},
         {-180, 0, 360, 20},
         {0, 30}},
        {"middle half, pivot low",
         {{0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}},
         {0, 0, 200, 200},
         {-100, -100}},
    };
    RectTransform& panel = MakePanel();
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& child = MakeRect(c.name, panel, c.spec);
        ExpectRect(child.rect(), c.rect);
        const Vector3 local = child.transform().localPosition();
        ExpectVec({local.x, local.y}, c.localPosition);
        // Reading the position back must give what was set, whatever the anchors and pivot are.
        ExpectVec(child.anchoredPosition(), c.spec.position);
    }
}

TEST_F(RectTransformTest, OffsetsAreEdgesFromTheAnchorCorners) {
    RectTransform& panel = MakePanel();
    RectTransform& child =
        MakeRect("child", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}});
    // The size delta of (-20, -10) is split by the central pivot, so each side moves in by half:
    // 10 left and right, 5 above and below.
    ExpectVec(child.offsetMin(), {10, 5});
    ExpectVec(child.offsetMax(), {-10, -5});

    // Each setter moves its own corner and leaves the opposite one in place. The width becomes 400
    // - 30 = 370 and the height 200 - 40 = 160, and both the size delta and the anchored position
    // have to change for that.
    child.SetOffsetMin({30, 0});
    child.SetOffsetMax({0, -40});
    ExpectRect(child.rect(), {-185, -80, 370, 160});
    ExpectVec(child.offsetMin(), {30, 0});
    ExpectVec(child.offsetMax(), {0, -40});
    // Left edge at -200 + 30, top edge at 100 - 40 in the panel's space.
    const auto corners = child.worldCorners();
    EXPECT_NEAR(corners[0].x, -170.0f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 60.0f, 1e-4f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdges) {
    RectTransform& panel = MakePanel();
    RectTransform& child = MakeRect("child", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The anchors stay stretched, so the size delta makes up the difference to the parent: 150 -
    // 400 = -250. The other axis is untouched.
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150.0f);
    EXPECT_FLOAT_EQ(child.rect().width, 150.0f);
    EXPECT_FLOAT_EQ(child.sizeDelta().x, -250.0f);
    EXPECT_FLOAT_EQ(child.rect().height, 200.0f);

    RectTransform& edge = MakeRect("edge", panel);
    // Each call sets one axis only, so the two add up. The top edge lies at 100 - 10 = 90 and the
    // bottom 30 below it; the left edge lies at -200 + 5 = -195 and the right 50 further on.
    edge.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.0f, 30.0f);
    edge.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5.0f, 50.0f);
    const auto corners = edge.worldCorners();
    EXPECT_NEAR(corners[1].x, -195.0f, 1e-4f);  // upper-left
    EXPECT_NEAR(corners[1].y, 90.0f, 1e-4f);
    EXPECT_NEAR(corners[3].x, -145.0f, 1e-4f);  // lower-right
    EXPECT_NEAR(corners[3].y, 60.0f, 1e-4f);
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform& panel = MakePanel();
    RectTransform& corner =
        MakeRect("corner", panel, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
    RectTransform& fill =
        MakeRect("fill", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    RectTransform& inner = MakeRect("inner", fill, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}});

    // The panel's upper-right corner moves from (200, 100) to (300, 150). The corner rect keeps
    // its anchored position, so its local position goes from (190, 90) to (290, 140), while the
    // fill rect keeps its margins and grows to 580 x 280.
    panel.SetSizeDelta({600.0f, 300.0f});
    ExpectVec(corner.anchoredPosition(), {-10, -10});
    const Vector3 cornerLocal = corner.transform().localPosition();
    ExpectVec({cornerLocal.x, cornerLocal.y}, {290, 140});
    ExpectRect(fill.rect(), {-290, -140, 580, 280});
    // The grandchild follows its stretched parent's lower-left corner.
    EXPECT_NEAR(inner.worldCorners()[0].x, -290.0f, 1e-4f);
    EXPECT_NEAR(inner.worldCorners()[0].y, -140.0f, 1e-4f);
}

TEST_F(RectTransformTest, DirectTransformMovesAreTakenOverAsAnchoredPosition) {
    RectTransform& panel = MakePanel();
    RectTransform& child = MakeRect("child", panel, {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {10, 10}});
    // The anchored position is worked back from the Transform: the anchor is the panel's corner at
    // (-200, -100), so local (-100, 0) is (100, 100) away from it.
    child.transform().SetLocalPosition({-100.0f, 0.0f, 0.0f});
    ExpectVec(child.anchoredPosition(), {100, 100});

    // Re-parenting keeping the world pose, then without: Unity-style semantics.
    RectTransform& other = MakeRect("other", panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    // Taken before the parent changes, as the pose that must survive.
    const Vector3 world = child.transform().position();
    child.transform().SetParent(&other.transform(), true);
    EXPECT_NEAR(child.transform().position().x, world.x, 1e-4f);
    // The new parent spans (100, 0) to (200, 100), and the child at (-100, 0) is 200 to the left
    // of its lower-left corner.
    ExpectVec(child.anchoredPosition(), {-200, 0});
    child.SetAnchoredPosition({5, 5});
    // Without keeping the world pose, the anchored position is what survives, so the child lands
    // at -200 + 5 = -195.
    child.transform().SetParent(&panel.transform(), false);
    ExpectVec(child.anchoredPosition(), {5, 5});
    EXPECT_NEAR(child.worldCorners()[0].x, -195.0f, 1e-4f);
}

TEST_F(RectTransformTest, CopiesUnderANewParentKeepTheirAnchoredPosition) {
    GameObject& cell = GameObject::CreateTemplate("Cell");
    auto& cellRect = cell.AddComponent<RectTransform>();
    // The template has no parent yet, so these values only gain a place once a copy is put under a
    // rect.
    cellRect.SetAnchors({0, 1}, {0, 1});
    cellRect.SetPivot({0, 1});
    cellRect.SetAnchoredPosition({4, -4});
    cellRect.SetSizeDelta({40, 20});

    RectTransform& panel = MakePanel();
    GameObject& copy = engine::Instantiate(cell, &panel.transform());
    RectTransform& copyRect = *RectTransform::Of(copy);
    ExpectVec(copyRect.anchoredPosition(), {4, -4});
    // The pivot is the copy's upper-left corner, 4 in from the panel's left edge at -200 and 4
    // down from its top at 100.
    EXPECT_NEAR(copyRect.worldCorners()[1].x, -196.0f, 1e-4f);
    EXPECT_NEAR(copyRect.worldCorners()[1].y, 96.0f, 1e-4f);
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
    float match;
    // Expected pixels per canvas unit.
    float factor;
};

TEST_F(RectTransformTest, RootCanvasFillsTheScreenAtTheScalerFactor) {
    // The scaler compares the screen with 1280 x 720. A match of 0 takes the width ratio, 1920 /
    // 1280 = 1.5, and 1 the height ratio. Halfway, the blend is geometric: ratios of 2 and 1 give
    // the square root of 2, not 1.5.
    const ScreenCase cases[] = {
        {"reference screen", 1280, 720, 0.0f, 1.0f},
        {"double size", 2560, 1440, 0.0f, 2.0f},
        {"wide, match width", 1920, 720, 0.0f, 1.5f},
        {"wide, match height", 1920, 720, 1.0f, 1.0f},
        {"wide, halfway", 2560, 720, 0.5f, 1.41421356f},
    };
    engine::Canvas& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<engine::CanvasScaler>();
    RectTransform& fill =
        MakeRect("fill", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.width, c.height, false);
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5f);
        const Rect root = canvas.rectTransform().rect();
        // The root rect is the screen in canvas units: 1920 x 720 at factor 1.5 is 1280 x 480.
        EXPECT_NEAR(root.width, c.width / c.factor, 1e-3f);
        EXPECT_NEAR(root.height, c.height / c.factor, 1e-3f);
        // World units under a screen canvas are pixels: a 10-unit margin is 10 x factor pixels.
        const auto corners = fill.worldCorners();
        EXPECT_NEAR(corners[0].x, 10.0f * c.factor, 1e-3f);
        EXPECT_NEAR(corners[0].y, 10.0f * c.factor, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.width - 10.0f * c.factor, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.height - 10.0f * c.factor, 1e-3f);
    }
}

TEST_F(RectTransformTest, ConstantPixelScalerAndBrokenFactors) {
    engine::Canvas& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    // In this mode the scaler's own factor applies as it is, and the 1280 pixel wide screen holds
    // 640 units.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas.rectTransform().rect().width, 640.0f);
    // A zero factor would divide the screen by zero: the canvas falls back to 1.
    scaler.scaleFactor = 0.0f;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    // A disabled scaler stops driving the canvas, so the factor set on the canvas itself counts:
    // 1280 / 0.5 = 2560.
    scaler.SetEnabled(false);
    canvas.SetScaleFactor(0.5f);
    EXPECT_FLOAT_EQ(canvas.rectTransform().rect().width, 2560.0f);
}

TEST_F(RectTransformTest, NestedCanvasesInheritOrOverrideTheSortingOrder) {
    engine::Canvas& root = MakeCanvas("Root", 5);
    RectTransform& holder = MakeFill("holder", root);
    auto& nested = holder.gameObject().AddComponent<engine::Canvas>();
    nested.SetSortingOrder(40);
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(&nested.rootCanvas(), &root);
    // Its own order of 40 is stored but has no effect until it overrides sorting; until then the
    // root's 5 applies.
    EXPECT_EQ(nested.renderSortingOrder(), 5);
    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.renderSortingOrder(), 40);
    // A nested canvas is not driven by the screen: it fills its parent like any rectangle.
    EXPECT_FLOAT_EQ(holder.rect().width, 1280.0f);
    // A disabled canvas no longer counts as a parent canvas, so the nested one becomes a root
    // although the hierarchy is unchanged.
    root.SetEnabled(false);
    EXPECT_TRUE(nested.isRootCanvas());
}

}  // namespace
