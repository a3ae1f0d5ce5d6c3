#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start
// corner; the number of columns (or rows) is fixed or as many as fit the width (or height).
// The block of used cells is aligned inside the padding by childAlignment.
#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(int axis) override;

protected:
    AxisTotals Totals(int axis) const override;

private:
    // How many cells fit along an axis of this length.
    int CellsThatFit(int axis, float length) const;
};

}  // namespace engine
