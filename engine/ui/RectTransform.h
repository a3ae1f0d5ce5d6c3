#pragma once
// The layout rectangle of a UI object, a component beside the object's Transform. Anchors are
// fractions of the parent's rectangle, the pivot a fraction of this one; anchoredPosition is
// the pivot's offset from the anchor reference point and sizeDelta what the size adds to the
// anchors' span. The Transform's local position is derived from these and kept in step: a
// direct move of the Transform (a tween, SetParent keeping the world pose) is taken over as a
// new anchored position on the next read. Without a RectTransform on the parent, the parent's
// rectangle is an empty one at its origin; a root screen canvas drives its own rectangle.
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // The RectTransform of an object, or none.
    static RectTransform* Of(const GameObject& object);

    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    // The anchors move the rectangle; anchoredPosition and sizeDelta are kept.
    void SetAnchorMin(const Vector2& anchor);
    void SetAnchorMax(const Vector2& anchor);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& pivot);
    void SetSizeDelta(const Vector2& sizeDelta);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);

    // Edges relative to the anchor corners: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(const Vector2& offset);
    void SetOffsetMax(const Vector2& offset);

    // This object's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // The parent's rectangle in the parent's local space (empty without a rect parent).
    Rect parentRect() const;
    // Corners in local and world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;

    // Sets the size on one axis whatever the anchors span (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rectangle inset from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings the Transform of this object and its ancestors in step now. Reads do this
    // themselves; the canvas update does it for every rectangle once a frame.
    void ForceUpdateRectTransforms() const;

    // --- used by the UI: the root canvas drives its own rectangle ---
    void DriveAsRootCanvas(const Vector2& size);
    void StopDriving() { driven_ = false; }
    bool isDrivenByCanvas() const { return driven_; }
    // Brings this object and every rect below it in step, given the ancestors already are.
    void SyncSubtree() const;

    void Awake() override { ForceUpdateRectTransforms(); }

private:
    // Rectangle and anchor reference point for a given parent rectangle.
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    // The rect ancestors from the top-most down to the parent, each with its parent's rect.
    void SyncSelf(const Rect& parent) const;
    Rect SyncChain() const;
    void SyncChildren(const Rect& own) const;
    // Before and after a change of shape: take over any direct moves under the old shape,
    // then rewrite positions under the new one.
    void BeginShapeChange() const;
    void EndShapeChange() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Kept in step with the Transform lazily, hence mutable.
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    mutable Vector2 lastWritten_{0.0f, 0.0f};
    mutable bool synced_ = false;
    bool driven_ = false;
};

}  // namespace engine
