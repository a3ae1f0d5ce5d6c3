/*
 * Works out how much room a block of equal cells needs and puts the children into it. Totals
 * reports the sizes per axis and SetLayout places the cells; both turn to CellsThatFit when the
 * constraint is flexible. The flexible height total reads the rectangle's current width, so the
 * width has to be settled before it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up for counts of zero or more: 7 children in lines of 3 need 3 lines.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis, float length) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0.0f) {
        return INT_MAX;
    }
    // A hair of tolerance so that cells that fit exactly are not dropped by rounding.
    const float room = length - PaddingOnAxis(axis) + spacing[axis] + 0.001f;
    // A line of n cells has n - 1 gaps, hence the extra spacing in room: length 320 without
    // padding, cells of 100 and gaps of 10 give 330 / 110 = 3. The result is at least 1 even when
    // no cell fits.
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

LayoutGroup::AxisTotals GridLayoutGroup::Totals(int axis) const {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, fixed);
        } else {
            minCells = 1;
            // Aims at a roughly square block: 10 children prefer 4 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = CeilDiv(count, fixed);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = fixed;
        } else {
            minCells = CeilDiv(count, CellsThatFit(0, rectTransform().rect().width));
        }
        preferredCells = minCells;
    }
    auto length = [&](int cells) {
        return PaddingOnAxis(axis) + (cellSize[axis] + spacing[axis]) * cells - spacing[axis];
    };
    // Without children the square root above gives 0 columns; the max keeps preferred from falling
    // below the minimum.
    return {length(minCells), length(std::max(minCells, preferredCells)), -1.0f};
}

void GridLayoutGroup::SetLayout(int /*axis*/) {
    // Cells have fixed sizes, so both passes place everything; the second sees final widths.
    const std::vector<RectTransform*> children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const Vector2 size = rectTransform().rect().size();
    int columns = 1;
    int rows = 1;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, fixed);
    } else {
        columns = CellsThatFit(0, size.x);
        rows = CellsThatFit(1, size.y);
    }
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    // Only cells in use count towards the aligned block: 2 children in a row with room for 5
    // columns make it 2 wide. count is at least 1 here, which keeps the clamp bounds in order.
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    const Vector2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    // Relies on the order of Corner: odd values are on the right, 2 and 3 at the bottom.
    const int corner = static_cast<int>(startCorner);
    const bool fromRight = corner % 2 == 1;
    const bool fromBottom = corner / 2 == 1;
    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) {
            // Mirrored within the used columns: of 3, column 0 becomes 2.
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace engine
