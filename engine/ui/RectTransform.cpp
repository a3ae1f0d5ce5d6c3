/*
 * Derives rectangles and Transform positions from anchors, pivot, size delta and anchored
 * position, and takes direct Transform moves back into the anchored position. Syncing runs from
 * the top-most rect ancestor downwards, because each rectangle depends on its parent's.
 * lastWritten_ tells a direct move from a position written here. Shape setters sync the subtree
 * before and after their change, while SetAnchoredPosition syncs only the ancestors and this
 * object.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Lerp2(const Vector2& a, const Vector2& b, const Vector2& t) {
    return a + (b - a) * t;
}

// Looks at the direct parent only, so a plain Transform in between ends the chain of rectangles.
RectTransform* ParentRectOf(const RectTransform& rect) {
    const Transform* parent = rect.transform().parent();
    return parent ? RectTransform::Of(parent->gameObject()) : nullptr;
}

}  // namespace

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size = sizeDelta_;
    // With a parent 800 wide, anchors 0 to 1 and a size delta of -20, the width is 780, and a
    // pivot of 0.5 puts the left edge at -390. A driven rectangle has its whole size in
    // sizeDelta_.
    if (!driven_) {
        size += parent.size() * (anchorMax_ - anchorMin_);
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 low = parent.position() + parent.size() * anchorMin_;
    const Vector2 high = parent.position() + parent.size() * anchorMax_;
    // Stretched anchors have no single point, so the pivot picks one between them: corners at -200
    // and 200 with pivot 0.5 give 0.
    return Lerp2(low, high, pivot_);
}

void RectTransform::SyncSelf(const Rect& parent) const {
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    const Vector2 local2{local.x, local.y};
    if (driven_) {
        // The canvas places itself; remember where, so that it is not taken for a move.
        anchoredPosition_ = local2;
        lastWritten_ = local2;
        synced_ = true;
        return;
    }
    const Vector2 reference = AnchorReference(parent);
    // A local position other than the last one written means the Transform was moved directly.
    // With reference 50 and 60 written, a move to 90 makes the anchored position 40. If only the
    // reference changed, the anchored position stays and the Transform follows. The first sync
    // always adopts the Transform's position.
    if (!synced_ || local2 != lastWritten_) {
        anchoredPosition_ = local2 - reference;
        synced_ = true;
    }
    const Vector2 wanted = reference + anchoredPosition_;
    if (wanted != local2) {
        t.SetLocalPosition({wanted.x, wanted.y, local.z});
    }
    lastWritten_ = wanted;
}

Rect RectTransform::SyncChain() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* at = this; at; at = ParentRectOf(*at)) {
        chain.push_back(at);
    }
    const RectTransform& top = *chain.back();
    // The root rectangle must be current before the walk down, as every rectangle below is
    // computed from it.
    if (Canvas* canvas = top.GetComponent<Canvas>()) {
        canvas->UpdateRootRect();
    }
    Rect parent;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->SyncSelf(parent);
        parent = (*it)->RectIn(parent);
    }
    return parent;
}

void RectTransform::SyncChildren(const Rect& own) const {
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // A child without a RectTransform ends the descent, so rectangles below it are not reached
        // from here.
        if (const RectTransform* child = Of(t.GetChild(i).gameObject())) {
            child->SyncSelf(own);
            child->SyncChildren(child->RectIn(own));
        }
    }
}

void RectTransform::SyncSubtree() const {
    const Rect own = SyncChain();
    SyncChildren(own);
}

void RectTransform::ForceUpdateRectTransforms() const {
    SyncChain();
}

void RectTransform::BeginShapeChange() const {
    SyncSubtree();
}

void RectTransform::EndShapeChange() const {
    SyncSubtree();
}

// Needs no transform sync of its own: RectIn uses sizes, anchors and pivots, not positions. Only
// the root canvas is refreshed first, and with no rect parent that may be this object's own
// canvas.
Rect RectTransform::parentRect() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* at = ParentRectOf(*this); at; at = ParentRectOf(*at)) {
        chain.push_back(at);
    }
    if (!chain.empty()) {
        if (Canvas* canvas = chain.back()->GetComponent<Canvas>()) {
            canvas->UpdateRootRect();
        }
    } else if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->UpdateRootRect();
    }
    Rect parent;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        parent = (*it)->RectIn(parent);
    }
    return parent;
}

Rect RectTransform::rect() const {
    return RectIn(parentRect());
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(const Vector2& anchor) {
    SetAnchors(anchorMin_, anchor);
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    BeginShapeChange();
    anchorMin_ = min;
    anchorMax_ = max;
    EndShapeChange();
}
void RectTransform::SetPivot(const Vector2& pivot) {
    BeginShapeChange();
    pivot_ = pivot;
    EndShapeChange();
}
void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    BeginShapeChange();
    sizeDelta_ = sizeDelta;
    EndShapeChange();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncChain();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    // Settles lastWritten_ first. Otherwise a pending direct move, or a first sync, would make the
    // second call overwrite the new position with the Transform's old one. Children are left
    // alone, since their local positions do not depend on where this one sits.
    SyncChain();
    anchoredPosition_ = position;
    SyncChain();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 position = anchoredPosition();
    return {position.x, position.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    SetAnchoredPosition({position.x, position.y});
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    // Depth has no anchored counterpart; SyncSelf carries the Transform's z through unchanged, so
    // it is written there directly.
    if (local.z != position.z) {
        t.SetLocalPosition({local.x, local.y, position.z});
    }
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
    BeginShapeChange();
    // The upper-right edge stays put. With size 100, pivot 0.5 and position 0, moving the lower
    // edge from -50 to -30 gives size 80 and position 10, and 10 + 40 is still 50.
    const Vector2 shift = offset - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= shift;
    anchoredPosition_ += shift * (Vector2{1.0f, 1.0f} - pivot_);
    EndShapeChange();
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    BeginShapeChange();
    const Vector2 shift =
        offset - (anchoredPosition_ + sizeDelta_ * (Vector2{1.0f, 1.0f} - pivot_));
    sizeDelta_ += shift;
    // Here the lower-left edge stays: raising the upper edge from 50 to 70 in the same setup gives
    // size 120 and position 10, and 10 - 60 is still -50.
    anchoredPosition_ += shift * pivot_;
    EndShapeChange();
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    // The matrix comes from the Transform, which may lag behind the anchors until synced.
    SyncChain();
    std::array<Vector3, 4> corners = localCorners();
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = Vector3(toWorld * Vector4(corner, 1.0f));
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect parent = parentRect();
    const float span = parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Vector2 delta = sizeDelta_;
    // Inverse of RectIn: a size of 300 over an anchor span of 800 stores -500. A driven rectangle
    // ignores its span there, so it does here too.
    delta[i] = size - (driven_ ? 0.0f : span);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    // Also brings lastWritten_ up to date, so that the closing sync keeps the anchored position
    // set below. For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60.
    BeginShapeChange();
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // The pivot sits at its fraction of the size from the chosen edge.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    EndShapeChange();
}

// Writes the fields directly, because the setters would sync and so call back into the canvas's
// UpdateRootRect. Once driven, SyncSelf reads this object's position instead of writing it.
void RectTransform::DriveAsRootCanvas(const Vector2& size) {
    driven_ = true;
    sizeDelta_ = size;
    pivot_ = {0.5f, 0.5f};
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {0.0f, 0.0f};
}

}  // namespace engine
