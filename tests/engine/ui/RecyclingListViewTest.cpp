// The recycling list: only the cells in view exist, they are reused as the list scrolls, and
// a jump shows the asked-for item first.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/UiWorld.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::RecyclingListView;
using testing_support::RectSpec;

// Puts a recycling list in a 300 high scroll view and checks which items have cells, where the
// cells lie and how often each item is bound. The constructor builds the view, its content and a
// row template, and hooks up a bind callback that writes the item's number into the row and counts
// the call in binds. Tests then set the item count and either move the content and step the world,
// or jump, before reading the cells back.
class RecyclingListViewTest : public testing_support::UiWorld {
protected:
    RecyclingListViewTest() {
        RectSpec viewSpec;
        viewSpec.size = {400, 300};
        RectTransform& view = MakeRect("List", canvas, viewSpec);
        view.gameObject().AddComponent<engine::RectMask2D>();
        RectSpec contentSpec;
        // The content hangs from the view's top edge at full width with its pivot there, so a
        // positive y moves it up and scrolls the list down. Its height starts at 0 and comes from
        // the item count.
        contentSpec.anchorMin = {0, 1};
        contentSpec.anchorMax = {1, 1};
        contentSpec.pivot = {0.5f, 1};
        contentSpec.size = {0, 0};
        RectTransform& content = MakeRect("Content", view, contentSpec);
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->SetContent(&content);
        scroll->SetViewport(&view);
        scroll->horizontal = false;
        // Without inertia the content stays where a test puts it.
        scroll->inertia = false;

        GameObject& cell = GameObject::CreateTemplate("Row");
        auto& cellRect = cell.AddComponent<RectTransform>();
        cellRect.SetAnchors({0, 1}, {1, 1});
        cellRect.SetSizeDelta({0, 50});
        cell.AddComponent<engine::Text>();

        list = &view.gameObject().AddComponent<RecyclingListView>();
        // Rows start every 50 + 10 = 60 units, which the numbers in the tests are based on.
        list->cellSize = 50;
        list->spacing = 10;
        list->SetCellTemplate(&cell);
        list->onBindCell = [this](GameObject& row, int index) {
            row.GetComponent<engine::Text>()->SetText("Item " + std::to_string(index));
            ++binds[index];
        };
    }

    std::string TextOf(int index) const {
        // Null means that the item has no cell at the moment, which is normal for items out of
        // view.
        GameObject* cell = list->CellFor(index);
        return cell ? cell->GetComponent<engine::Text>()->text() : "(not shown)";
    }

    engine::Canvas& canvas = MakeCanvas();
    engine::ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    std::map<int, int> binds;
};

TEST_F(RecyclingListViewTest, MakesOnlyTheCellsInViewAndPlacesThem) {
    list->SetItemCount(100);
    // 300 of view over 60 per row: five rows, and one more for the row half in view.
    EXPECT_EQ(list->cells().size(), 6u);
    EXPECT_EQ(TextOf(0), "Item 0");
    EXPECT_EQ(TextOf(5), "Item 5");
    EXPECT_EQ(TextOf(6), "(not shown)");
    // A hundred rows but only 99 gaps, as none follows the last row: 5990.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 100 * 50 + 99 * 10);
    const auto row = RectTransform::Of(*list->CellFor(2))->worldCorners();
    const auto top = scroll->viewport()->worldCorners();
    EXPECT_NEAR(top[1].y - row[1].y, 120.0f, 1e-3f);
    EXPECT_NEAR(row[1].y - row[0].y, 50.0f, 1e-3f);
}

TEST_F(RecyclingListViewTest, ScrollingReusesCellsAndBindsOnlyNewItems) {
    list->SetItemCount(100);
    // Drops the counts of the first six rows, so that only bindings caused by the scroll remain.
    binds.clear();
    // Scroll down by two and a half rows.
    scroll->content()->SetAnchoredPosition({0, 150});
    world.Step();
    // 150 / 60 = 2.5, so row 2 is cut by the top edge. The view shows 150 to 450, which reaches
    // into row 7 at 420.
    EXPECT_EQ(list->firstVisibleIndex(), 2);
    EXPECT_EQ(TextOf(2), "Item 2");
    EXPECT_EQ(TextOf(7), "Item 7");
    EXPECT_EQ(TextOf(1), "(not shown)");
    EXPECT_EQ(list->cells().size(), 6u);
    // Rows 0 and 1 give up their cells to 6 and 7. Rows 2 to 5 stay in view and must not be bound
    // again.
    EXPECT_EQ(binds, (std::map<int, int>{{6, 1}, {7, 1}}));
}

TEST_F(RecyclingListViewTest, JumpToShowsTheItemFirstAsFarAsTheListAllows) {
    list->SetItemCount(100);
    // The jump takes effect at once, with no frame stepped before the cells are read.
    list->JumpTo(50);
    EXPECT_EQ(list->firstVisibleIndex(), 50);
    EXPECT_EQ(TextOf(50), "Item 50");
    const auto row = RectTransform::Of(*list->CellFor(50))->worldCorners();
    const auto view = scroll->viewport()->worldCorners();
    EXPECT_NEAR(row[1].y, view[1].y, 1e-2f);

    list->JumpTo(99);  // the last rows cannot come to the top: the list ends at the bottom
    EXPECT_EQ(TextOf(99), "Item 99");
    // The furthest scroll is 5990 - 300 = 5690, short of the 5940 where row 99 starts; 0 is the
    // bottom end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    // The list shrinks while scrolled to its end, so it has to come back to rows that still exist.
    list->SetItemCount(3);
    EXPECT_EQ(TextOf(2), "Item 2");
    int showing = 0;
    for (GameObject* cell : list->cells()) {
        // Spare cells may stay in the list's cells as inactive objects, so only the active ones
        // are counted.
        showing += cell->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(showing, 3);
}

}  // namespace
