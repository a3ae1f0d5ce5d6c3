#pragma once
// The base of the layout groups: places the active children of its rectangle (those not
// ignoring layout) inside a padding, aligned by childAlignment, and reports the size the
// arrangement needs to the layout above. Positions are measured from the top-left corner, so
// children are anchored there on the axes the group controls. Groups are run by the UI system
// once a frame (see UISystem.h).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return Totals(0).min; }
    float preferredWidth() const override { return Totals(0).preferred; }
    float flexibleWidth() const override { return Totals(0).flexible; }
    float minHeight() const override { return Totals(1).min; }
    float preferredHeight() const override { return Totals(1).preferred; }
    float flexibleHeight() const override { return Totals(1).flexible; }

    void OnEnable() override;
    void OnDisable() override;

    RectTransform& rectTransform() const;
    // The children the group arranges, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    struct AxisTotals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    virtual AxisTotals Totals(int axis) const = 0;

    // 0, 0.5 or 1 along the axis from the left (axis 0) or the top (axis 1).
    float AlignmentOnAxis(int axis) const;
    // Where content needing this much room (padding excluded) starts, padding and alignment
    // applied.
    float StartOffset(int axis, float requiredSpace) const;
    float PaddingOnAxis(int axis) const {
        return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    }
    // Anchors the child to the top-left on the axis and places its edge at position from the
    // group's edge; with a size, the child is sized too. scale is the child's own scale.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                                  float scale = 1.0f);
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float position,
                                          float scale = 1.0f);
};

}  // namespace engine
