/*
 * Keeps a small pool of cell objects and moves them along the content so that they cover the items
 * in view. LateUpdate polls the scroll position through UpdateCells, which reuses cells whose
 * items are still in view and binds the rest. SetItemCount and Refresh go through the same pass
 * but rebind everything. The pool grows when the view needs more cells; surplus cells are hidden,
 * not destroyed.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// cells_ is left out on purpose: sharing it would have two lists moving and binding the same
// objects.
RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : Behaviour(other),
      orientation(other.orientation),
      cellSize(other.cellSize),
      spacing(other.spacing),
      paddingStart(other.paddingStart),
      paddingEnd(other.paddingEnd),
      onBindCell(other.onBindCell),
      template_(other.template_),
      itemCount_(other.itemCount_) {}

void RecyclingListView::RemapReferences(const ObjectRemap& remap) {
    template_ = remap.Remap(template_);
}

ScrollRect* RecyclingListView::scroll() const {
    return GetComponent<ScrollRect>();
}

void RecyclingListView::SetCellTemplate(const GameObject* cellTemplate) {
    template_ = const_cast<GameObject*>(cellTemplate);
}

float RecyclingListView::ContentLength() const {
    // Gaps lie only between items: 3 items of 100 with spacing 10 take 320. The zero case keeps an
    // empty list from subtracting one spacing.
    const float items = itemCount_ > 0 ? itemCount_ * cellSize + (itemCount_ - 1) * spacing : 0.0f;
    return paddingStart + items + paddingEnd;
}

void RecyclingListView::ResizeContent() {
    ScrollRect* view = scroll();
    RectTransform* content = view ? view->content() : nullptr;
    if (!content) {
        return;
    }
    const bool vertical = orientation == Orientation::Vertical;
    content->SetSizeWithCurrentAnchors(
        vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
        ContentLength());
}

void RecyclingListView::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    ResizeContent();
    UpdateCells(true);
}

void RecyclingListView::Refresh() {
    UpdateCells(true);
}

int RecyclingListView::firstVisibleIndex() const {
    const ScrollRect* view = scroll();
    if (!view || !view->content() || itemCount_ == 0 || Step() <= 0.0f) {
        return 0;
    }
    const Rect content = view->ContentBounds();
    const Rect shown = view->ViewBounds();
    // How far the list has been scrolled from its start.
    const float scrolled = orientation == Orientation::Vertical ? content.yMax() - shown.yMax()
                                                                : shown.xMin() - content.xMin();
    // With a step of 110, paddingStart 5 and 230 scrolled, 225 / 110 = 2.04 gives item 2. An
    // overshoot before the start gives a negative index, which the clamp turns into 0.
    const int first = static_cast<int>(std::floor((scrolled - paddingStart) / Step()));
    return std::clamp(first, 0, itemCount_ - 1);
}

void RecyclingListView::JumpTo(int index) {
    ScrollRect* view = scroll();
    if (!view || !view->content()) {
        return;
    }
    // The content must have its full length first, because the normalized position set below is a
    // share of that length less the view.
    ResizeContent();
    const bool vertical = orientation == Orientation::Vertical;
    const float shown = view->ViewBounds().size()[vertical ? 1 : 0];
    const float hidden = ContentLength() - shown;
    view->StopMovement();
    if (hidden > 0.0f) {
        // 20 items of 100 in a view of 500 hide 1500, so item 18 asks for 1800 and gets 1500, the
        // end of the list.
        const float wanted =
            std::clamp(paddingStart + std::clamp(index, 0, std::max(0, itemCount_ - 1)) * Step(),
                       0.0f, hidden);
        if (vertical) {
            // Vertical positions count from the bottom, so the start of the list is 1, not 0.
            view->SetVerticalNormalizedPosition(1.0f - wanted / hidden);
        } else {
            view->SetHorizontalNormalizedPosition(wanted / hidden);
        }
    }
    UpdateCells(false);
}

GameObject* RecyclingListView::CellFor(int index) const {
    for (const Cell& cell : cells_) {
        if (cell.index == index && cell.object && cell.object->activeSelf()) {
            return cell.object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> RecyclingListView::cells() const {
    std::vector<GameObject*> made;
    for (const Cell& cell : cells_) {
        if (cell.object) {
            made.push_back(cell.object.get());
        }
    }
    return made;
}

void RecyclingListView::UpdateCells(bool rebindAll) {
    ScrollRect* view = scroll();
    RectTransform* content = view ? view->content() : nullptr;
    if (!content || Step() <= 0.0f) {
        return;
    }
    // Cells whose object was destroyed elsewhere go first, so that the loop below makes
    // replacements for them.
    std::erase_if(cells_, [](const Cell& cell) { return !cell.object; });
    const bool vertical = orientation == Orientation::Vertical;
    const float shown = view->ViewBounds().size()[vertical ? 1 : 0];
    // The extra cell covers a partly scrolled view: 500 over a step of 100 fits 5 rows, but
    // scrolled by 50 it shows parts of 6.
    const int wanted =
        std::min(itemCount_, static_cast<int>(std::ceil(std::max(0.0f, shown) / Step())) + 1);
    while (static_cast<int>(cells_.size()) < wanted) {
        const GameObject* source = template_.get();
        if (!source) {
            Log::Error("RecyclingListView: no cell template on '" + gameObject().name() + "'");
            return;
        }
        GameObject& made = Instantiate(*source, &content->transform());
        if (!RectTransform::Of(made)) {
            made.AddComponent<RectTransform>();
        }
        cells_.push_back({Ref<GameObject>(made), -1});
    }
    // Near the end the window is held back so that it stays full: with 20 items and 6 cells it
    // starts at 14 at the latest.
    const int first = std::clamp(firstVisibleIndex(), 0, std::max(0, itemCount_ - wanted));
    // Cells keep the items they show where they can, so that only new items are bound.
    std::vector<bool> taken(static_cast<std::size_t>(wanted), false);
    // These point into cells_, so cells_ must not grow or shrink until both loops below are done.
    std::vector<Cell*> free;
    for (Cell& cell : cells_) {
        const int slot = cell.index - first;
        if (!rebindAll && slot >= 0 && slot < wanted && !taken[slot]) {
            taken[slot] = true;
        } else {
            free.push_back(&cell);
        }
    }
    std::size_t nextFree = 0;
    for (int slot = 0; slot < wanted; ++slot) {
        if (taken[slot]) {
            continue;
        }
        // There are enough free cells: cells_ holds at least wanted entries, and each one that is
        // not free has taken exactly one slot.
        Cell& cell = *free[nextFree++];
        if (!cell.object) {
            continue;  // a bind callback destroyed it
        }
        cell.index = first + slot;
        cell.object->SetActive(true);
        RectTransform& rect = *RectTransform::Of(*cell.object);
        rect.SetInsetAndSizeFromParentEdge(
            vertical ? RectTransform::Edge::Top : RectTransform::Edge::Left,
            paddingStart + cell.index * Step(), cellSize);
        if (onBindCell) {
            onBindCell(*cell.object, cell.index);
        }
    }
    for (; nextFree < free.size(); ++nextFree) {
        // An index of -1 can never match a slot, since first is at least 0, so a hidden cell is
        // bound again before it is shown.
        free[nextFree]->index = -1;
        if (GameObject* spare = free[nextFree]->object.get()) {
            spare->SetActive(false);
        }
    }
}

void RecyclingListView::LateUpdate() {
    UpdateCells(false);
}

}  // namespace engine
