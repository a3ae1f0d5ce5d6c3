/*
 * Measures and places children that follow one another along one axis and sit side by side across
 * it. SizesOf gives each child's minimum, preferred and flexible size, Totals combines them for
 * the group, and SetLayout hands out the real size of the rectangle from the same numbers. Both
 * must treat scale, spacing and padding alike, or the children would not fill the space that was
 * reported.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The scale changes the room a child takes up in the line; the size handed to the child stays
// unscaled.
float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    return useScale ? child.transform().localScale()[axis] : 1.0f;
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (controls(axis)) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // Minimum and preferred are equal, so the interpolation in SetLayout leaves this size as
        // it is.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size and are
    // aligned in it.
    if (expands(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutGroup::AxisTotals HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const float pad = PaddingOnAxis(axis);
    AxisTotals totals{pad, pad, 0.0f};
    const auto children = rectChildren();
    const bool main = IsMainAxis(axis);
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        if (main) {
            totals.min += sizes.min * scale + spacing;
            totals.preferred += sizes.preferred * scale + spacing;
            totals.flexible += sizes.flexible;
        } else {
            // Across the line children don't add up; the largest one plus the padding decides.
            totals.min = std::max(totals.min, sizes.min * scale + pad);
            totals.preferred = std::max(totals.preferred, sizes.preferred * scale + pad);
            totals.flexible = std::max(totals.flexible, sizes.flexible);
        }
    }
    // Each child added a spacing, but there is one gap fewer: three children of 100 with spacing
    // 10 come to 320, not 330.
    if (main && !children.empty()) {
        totals.min -= spacing;
        totals.preferred -= spacing;
    }
    totals.preferred = std::max(totals.preferred, totals.min);
    return totals;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = rectChildren();
    if (children.empty()) {
        return;
    }
    const float size = rectTransform().rect().size()[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool control = controls(axis);

    if (!IsMainAxis(axis)) {
        const float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            const float scale = ScaleOf(*child, axis);
            // With size 200, inner 180, minimum 50 and preferred 100, the child gets 100, or 180
            // when it is flexible.
            const float room =
                std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, room * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, room, scale);
            } else {
                const float inCell = (room - child->sizeDelta()[axis]) * alignment;
                SetChildPositionAlongAxis(*child, axis, start + inCell, scale);
            }
        }
        return;
    }

    const AxisTotals totals = Totals(axis);
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible <= 0.0f) {
            // Nobody takes the surplus, so the block as a whole is aligned. Padding is taken off
            // because StartOffset is given the bare content size, as in the cross-axis branch.
            position = StartOffset(axis, totals.preferred - PaddingOnAxis(axis));
        } else {
            // A surplus of 60 over a total weight of 3 gives 20 per unit, so a child of weight 2
            // grows by 40.
            perFlexible = surplus / totals.flexible;
        }
    }
    // Between every child's minimum (no room) and preferred (enough room).
    float towardsPreferred = 0.0f;
    // Equal totals would divide by zero. Two children of 50 to 100 without spacing or padding in a
    // size of 150 give 0.5, so each gets 75.
    if (totals.min != totals.preferred) {
        towardsPreferred = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    }
    // Turns round the local copy only; the group's own child list keeps its order.
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        const float childSize = Mathf::Lerp(sizes.min, sizes.preferred, towardsPreferred) +
                                sizes.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize, scale);
        } else {
            const float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildPositionAlongAxis(*child, axis, position + inCell, scale);
        }
        position += childSize * scale + spacing;
    }
}

}  // namespace engine
