// Where layout groups put their children, and what content size fitters make of them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "support/UiWorld.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using testing_support::RectSpec;

// A child's left and top edge measured from the parent's top-left corner, its width and height.
struct Placed {
    float left;
    float top;
    float width;
    float height;
};

class LayoutTest : public testing_support::UiWorld {
protected:
    // A panel of the given size centred on the canvas, and children of 100 x 50 in it.
    RectTransform& Panel(float width, float height) {
        RectSpec spec;
        spec.size = {width, height};
        return MakeRect("panel", canvas, spec);
    }
    std::vector<RectTransform*> Children(RectTransform& parent, int count,
                                         Vector2 size = {100, 50}) {
        // The vector keeps creation order, so an index into it is also the child's place in the
        // layout order.
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            RectSpec spec;
            spec.size = size;
            children.push_back(&MakeRect("child" + std::to_string(i), parent, spec));
        }
        return children;
    }
    static Placed PlacedIn(const RectTransform& parent, const RectTransform& child) {
        const auto p = parent.worldCorners();
        const auto c = child.worldCorners();
        // Corners run lower-left, upper-left, upper-right, lower-right. World y points up, so the
        // top distance is parent minus child, which makes it positive for a child below the
        // parent's top edge. The differences hold as edges only while neither rect is rotated.
        return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    static void ExpectPlaced(const Placed& actual, const Placed& expected) {
        EXPECT_NEAR(actual.left, expected.left, 1e-3f);
        EXPECT_NEAR(actual.top, expected.top, 1e-3f);
        EXPECT_NEAR(actual.width, expected.width, 1e-3f);
        EXPECT_NEAR(actual.height, expected.height, 1e-3f);
    }

    // This initialiser runs before each test body, so Panel() can rely on the canvas being there.
    engine::Canvas& canvas = MakeCanvas();
};

// One set of group settings and the places it must give. The row test makes three children and
// indexes placed by child, so each case needs three entries there and at most three preferred
// widths.
struct RowCase {
    const char* name;
    TextAnchor alignment;
    bool controlWidth;
    bool expandWidth;
    std::vector<float> preferredWidths;  // a LayoutElement per child when not empty
    std::vector<Placed> placed;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInARow) {
    // The 500 wide panel loses 20 to padding and 20 to two gaps, which leaves 460 for three equal
    // cells of about 153.33.
    const float third = (500.0f - 40.0f) / 3.0f;
    // The kept children need 3 x 100 + 2 x 10 = 320 of the 480 inside the padding. Centred, they
    // start at 10 + (480 - 320) / 2 = 90, and at the right at 500 - 10 - 320 = 170. Vertically, 90
    // is left for a height of 50, so the middle is 5 + 20 = 25 and the bottom 100 - 5 - 50 = 45.
    // In the last case each child stays 100 wide and sits in the middle of its 153.33 wide cell,
    // about 26.67 in.
    const RowCase cases[] = {
        {"kept sizes, upper left",
         TextAnchor::UpperLeft,
         false,
         false,
         {},
         {{10, 5, 100, 50}, {120, 5, 100, 50}, {230, 5, 100, 50}}},
        {"kept sizes, centred",
         TextAnchor::MiddleCenter,
         false,
         false,
         {},
         {{90, 25, 100, 50}, {200, 25, 100, 50}, {310, 25, 100, 50}}},
        {"kept sizes, lower right",
         TextAnchor::LowerRight,
         false,
         false,
         {},
         {{170, 45, 100, 50}, {280, 45, 100, 50}, {390, 45, 100, 50}}},
        {"controlled and expanded",
         TextAnchor::UpperLeft,
         true,
         true,
         {},
         {{10, 5, third, 50}, {20 + third, 5, third, 50}, {30 + 2 * third, 5, third, 50}}},
        {"controlled, preferred widths",
         TextAnchor::UpperLeft,
         true,
         false,
         {100, 150, 50},
         {{10, 5, 100, 50}, {120, 5, 150, 50}, {280, 5, 50, 50}}},
        {"uncontrolled but expanded: cells spread, children kept",
         TextAnchor::UpperCenter,
         false,
         true,
         {},
         {{10 + (third - 100) / 2, 5, 100, 50},
          {20 + third + (third - 100) / 2, 5, 100, 50},
          {30 + 2 * third + (third - 100) / 2, 5, 100, 50}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& panel = Panel(500, 100);
        auto& row = panel.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        // The first two values are the horizontal padding and the last two the vertical one.
        row.padding = {10, 10, 5, 5};
        row.spacing = 10;
        row.childAlignment = c.alignment;
        row.childControlWidth = c.controlWidth;
        row.childForceExpandWidth = c.expandWidth;
        row.childForceExpandHeight = false;
        const auto children = Children(panel, 3);
        // An empty list adds no elements, so those cases run on the children's own sizes or on
        // expansion alone.
        for (std::size_t i = 0; i < c.preferredWidths.size(); ++i) {
            auto& element = children[i]->gameObject().AddComponent<engine::LayoutElement>();
            element.preferredWidthValue = c.preferredWidths[i];
        }
        // Runs the layout at once, without stepping a frame. It has to come after the settings and
        // the children, since the places are read right after it.
        engine::Canvas::ForceUpdateCanvases();
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectPlaced(PlacedIn(panel, *children[i]), c.placed[i]);
        }
        // Removes the panel before the next case, so each case lays out its own panel on an
        // otherwise empty canvas.
        engine::DestroyImmediate(panel.gameObject());
    }
}

TEST_F(LayoutTest, VerticalListGrowsWithItsRowsAndSkipsIgnoredOnes) {
    // The height of 10 is only a start value: the fitter has to replace it.
    RectTransform& list = Panel(300, 10);
    // With the pivot on the top edge, a change of height moves the bottom edge and the list grows
    // downwards.
    list.SetPivot({0.5f, 1.0f});
    auto& column = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {0, 0, 5, 5};
    column.spacing = 10;
    // Control of both axes lets the group overwrite the 100 x 50 the rows are made with: they
    // become 40 high from their layout elements and 300 wide like the list.
    column.childControlHeight = true;
    column.childControlWidth = true;
    column.childForceExpandHeight = false;
    auto& fitter = list.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    const auto rows = Children(list, 4);
    for (RectTransform* row : rows) {
        row->gameObject().AddComponent<engine::LayoutElement>().preferredHeightValue = 40;
    }
    // Row 2 stays active but takes no slot and no gap; row 3 drops out by being inactive. Only
    // rows 0 and 1 count in the first layout.
    rows[2]->gameObject().GetComponent<engine::LayoutElement>()->ignoreLayout = true;
    rows[3]->gameObject().SetActive(false);
    world.Step();  // the layout runs in the frame's render step

    // Two rows of 40, one gap and the padding.
    EXPECT_FLOAT_EQ(list.rect().height, 100.0f);
    ExpectPlaced(PlacedIn(list, *rows[0]), {0, 5, 300, 40});
    // The second row starts after the top padding, one row and one gap: 5 + 40 + 10.
    ExpectPlaced(PlacedIn(list, *rows[1]), {0, 55, 300, 40});
    // Rows that come back are laid out in the next frame.
    rows[3]->gameObject().SetActive(true);
    world.Step();
    // Three rows of 40, two gaps of 10 and 10 of padding.
    EXPECT_FLOAT_EQ(list.rect().height, 150.0f);
    // Row 3 takes the third slot, 5 + 2 x 50 = 105, because the ignored row 2 leaves no hole.
    ExpectPlaced(PlacedIn(list, *rows[3]), {0, 105, 300, 40});
}

TEST_F(LayoutTest, ContentSizeFitterSizesALabelToItsText) {
    RectTransform& label = Panel(10, 10);
    auto& text = label.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(20);
    // Without wrapping, the label's starting width of 10 cannot break the text into lines, so the
    // preferred size is that of a single line.
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text.SetText("12,345");
    auto& fitter = label.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Canvas::ForceUpdateCanvases();
    // Six characters of 10 each, half the font size, and one line as high as the font size.
    EXPECT_FLOAT_EQ(label.rect().width, 60.0f);
    EXPECT_FLOAT_EQ(label.rect().height, 20.0f);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label), 60.0f);
}

TEST_F(LayoutTest, LayoutElementPriorityDecides) {
    RectTransform& item = Panel(10, 10);
    auto& text = item.gameObject().AddComponent<engine::Text>();
    text.SetText("abcd");  // 14 px font: 28 wide
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(item), 28.0f);
    auto& element = item.gameObject().AddComponent<engine::LayoutElement>();
    element.preferredWidthValue = 80;
    // The element's 80 replaces the text's 28 rather than being added to it. No layout pass is
    // needed here: the utility works from the components when asked.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(item), 80.0f);
    // A negative value means not set, so the preferred width falls back to the text's 28 and the
    // minimum of 50 then lifts it.
    element.preferredWidthValue = -1;
    element.minWidthValue = 50;  // the preferred size is never below the minimum
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(item), 50.0f);
    // A disabled element no longer counts, with its minimum as well as its preferred width, which
    // leaves the text's 28.
    element.SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(item), 28.0f);
}

struct GridCase {
    const char* name;
    engine::GridLayoutGroup::Constraint constraint;
    engine::GridLayoutGroup::Corner corner;
    engine::GridLayoutGroup::Axis axis;
    // Index of the one cell whose place is checked, counted in creation order from 0.
    int child;
    Placed placed;
    float preferredHeight;
};

TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
    using Grid = engine::GridLayoutGroup;
    // Cells step by 110 across and 60 down. Three columns need 320 of the 330, and a fourth would
    // need 430, so seven cells make three rows: 3 x 50 + 2 x 10 = 170. Child 4 is then in column
    // 1, row 1, at (110, 60). With two columns it opens the third row at 2 x 60 = 120, and four
    // rows need 230. From the upper right, child 0 takes the last column at 220, the right end of
    // the 320 wide block and not of the panel.
    const GridCase cases[] = {
        {"as many columns as fit",
         Grid::Constraint::Flexible,
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         4,
         {110, 60, 100, 50},
         170},
        {"two columns",
         Grid::Constraint::FixedColumnCount,
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         4,
         {0, 120, 100, 50},
         230},
        {"from the upper right",
         Grid::Constraint::Flexible,
         Grid::Corner::UpperRight,
         Grid::Axis::Horizontal,
         0,
         {220, 0, 100, 50},
         170},
        {"column by column",
         Grid::Constraint::FixedRowCount,
         Grid::Corner::UpperLeft,
         Grid::Axis::Vertical,
         4,
         {110, 60, 100, 50},
         170},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& panel = Panel(330, 400);
        auto& grid = panel.gameObject().AddComponent<Grid>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 10};
        grid.constraint = c.constraint;
        // The flexible cases are given 2 as well and still expect three columns, so the count must
        // have no effect there.
        grid.constraintCount = c.constraint == Grid::Constraint::FixedRowCount ? 3 : 2;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        // The children start as 30 x 30 and must come out as 100 x 50, because the grid imposes
        // its cell size.
        const auto cells = Children(panel, 7, {30, 30});
        engine::Canvas::ForceUpdateCanvases();
        ExpectPlaced(PlacedIn(panel, *cells[c.child]), c.placed);
        EXPECT_FLOAT_EQ(grid.preferredHeight(), c.preferredHeight);
        engine::DestroyImmediate(panel.gameObject());
    }
}

}  // namespace
