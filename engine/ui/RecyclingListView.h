#pragma once
// A long list in a scroll view that makes only the cells the viewport can show (plus one) and
// reuses them as the list scrolls: cells are copies of a template, placed at fixed steps along
// the list and handed to onBindCell whenever a cell starts showing another item. Needs a
// ScrollRect with content and viewport on the same object; it sizes the content to the items.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

class RecyclingListView : public Behaviour {
public:
    enum class Orientation { Vertical, Horizontal };

    RecyclingListView() = default;
    // A copy makes its own cells.
    RecyclingListView(const RecyclingListView& other);

    Orientation orientation = Orientation::Vertical;
    // Along the list: a row's height (vertical) or a column's width (horizontal).
    float cellSize = 100.0f;
    float spacing = 0.0f;
    // Room before the first and after the last item.
    float paddingStart = 0.0f;
    float paddingEnd = 0.0f;
    std::function<void(GameObject& cell, int index)> onBindCell;

    void SetCellTemplate(const GameObject* cellTemplate);
    int itemCount() const { return itemCount_; }
    // Resizes the content and rebinds every cell.
    void SetItemCount(int count);
    // Rebinds every showing cell (the items changed).
    void Refresh();
    // Scrolls so that the item is at the start of the view (as far as the list allows).
    void JumpTo(int index);

    int firstVisibleIndex() const;
    // The cell showing an item, or none when it is not showing.
    GameObject* CellFor(int index) const;
    // Every cell made so far, showing or not.
    std::vector<GameObject*> cells() const;

    void LateUpdate() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    ScrollRect* scroll() const;
    float Step() const { return cellSize + spacing; }
    float ContentLength() const;
    void ResizeContent();
    // Shows the items in view: makes, places, binds and hides cells.
    void UpdateCells(bool rebindAll);

    struct Cell {
        Ref<GameObject> object;
        int index = -1;
    };
    Ref<GameObject> template_;
    int itemCount_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace engine
