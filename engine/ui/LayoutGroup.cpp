/*
 * Shared geometry of the layout groups: which children take part, where content starts on an axis,
 * and how a child's rectangle is pinned and placed. A group is registered with the UI system as a
 * layout controller from enable to disable. Placement goes through the child's RectTransform,
 * whose setters sync transforms, so values are compared first and written only on a difference.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutGroup::OnEnable() {
    UISystem::Get().Register(UISystem::Kind::LayoutController, *this);
}

void LayoutGroup::OnDisable() {
    if (UISystem* ui = UISystem::Find()) {
        ui->Unregister(UISystem::Kind::LayoutController, *this);
    }
}

// Not a pure read despite the const: an object without a RectTransform gets one added here.
RectTransform& LayoutGroup::rectTransform() const {
    if (RectTransform* rect = RectTransform::Of(gameObject())) {
        return *rect;
    }
    return gameObject().AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        RectTransform* rect = RectTransform::Of(child);
        if (!rect || !child.activeInHierarchy()) {
            continue;
        }
        // One enabled LayoutElement with ignoreLayout is enough to leave the child out; a disabled
        // one has no say.
        bool ignored = false;
        for (const LayoutElement* element : child.GetComponents<LayoutElement>()) {
            ignored = ignored || (element->enabled() && element->ignoreLayout);
        }
        if (!ignored) {
            children.push_back(rect);
        }
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum value is read as a cell of a three-wide grid, row by row: 5 gives column 2 (1.0)
    // and row 1 (0.5), so the order of TextAnchor matters.
    const int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float available = rectTransform().rect().size()[axis];
    // With 200 available, padding 10 on both sides and 100 required, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. Oversized content makes the surplus negative, which
    // moves centred or end-aligned content before the padding edge.
    const float surplus = available - (requiredSpace + PaddingOnAxis(axis));
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                                    float scale) {
    Vector2 low = child.anchorMin();
    Vector2 high = child.anchorMax();
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    if (low[axis] != anchor || high[axis] != anchor) {
        low[axis] = high[axis] = anchor;
        child.SetAnchors(low, high);
    }
    Vector2 delta = child.sizeDelta();
    if (delta[axis] != size) {
        delta[axis] = size;
        child.SetSizeDelta(delta);
    }
    SetChildPositionAlongAxis(child, axis, position, scale);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float position,
                                            float scale) {
    Vector2 low = child.anchorMin();
    Vector2 high = child.anchorMax();
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    if (low[axis] != anchor || high[axis] != anchor) {
        low[axis] = high[axis] = anchor;
        child.SetAnchors(low, high);
    }
    // sizeDelta equals the real size only because the anchors now meet in one point on this axis.
    // On y, position 10, size 40, pivot 0.5 and scale 1 give -10 - 20 = -30, below the top edge.
    const float size = child.sizeDelta()[axis];
    Vector2 anchored = child.anchoredPosition();
    // From the left edge rightwards on x; from the top edge downwards on y.
    anchored[axis] = axis == 0 ? position + size * child.pivot().x * scale
                               : -position - size * (1.0f - child.pivot().y) * scale;
    if (anchored != child.anchoredPosition()) {
        child.SetAnchoredPosition(anchored);
    }
}

}  // namespace engine
