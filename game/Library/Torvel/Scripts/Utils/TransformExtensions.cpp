/*
 * Walks parent links to test ancestry, rewrites single coordinates of positions and sets one layer
 * over an object tree. Each setter reads the whole vector, changes one coordinate and writes it
 * back, so setters called in turn on the same transform add up.
 */
#include "game/Library/Torvel/Scripts/Utils/TransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace Mek {

namespace TransformExtensions {

// Compares addresses while climbing; a root transform gives false at once, because the loop never
// runs.
bool CheckParent(const engine::Transform& child, const engine::Transform& parent) {
    for (const engine::Transform* at = child.parent(); at != nullptr; at = at->parent()) {
        if (at == &parent) {
            return true;
        }
    }
    return false;
}

void SetAnchoredX(engine::RectTransform& rect, float value) {
    engine::Vector2 p = rect.anchoredPosition();
    p.x = value;
    rect.SetAnchoredPosition(p);
}

void SetAnchoredY(engine::RectTransform& rect, float value) {
    engine::Vector2 p = rect.anchoredPosition();
    p.y = value;
    rect.SetAnchoredPosition(p);
}

// Goes through the 3D anchored position because the 2D one has no z.
void SetAnchoredZ(engine::RectTransform& rect, float value) {
    engine::Vector3 p = rect.anchoredPosition3D();
    p.z = value;
    rect.SetAnchoredPosition3D(p);
}

// Works in world space, so under a rotated parent more than one local coordinate may change.
void SetGlobalX(engine::Transform& t, float value) {
    engine::Vector3 p = t.position();
    p.x = value;
    t.SetPosition(p);
}
void SetGlobalY(engine::Transform& t, float value) {
    engine::Vector3 p = t.position();
    p.y = value;
    t.SetPosition(p);
}
void SetGlobalZ(engine::Transform& t, float value) {
    engine::Vector3 p = t.position();
    p.z = value;
    t.SetPosition(p);
}
void SetLocalX(engine::Transform& t, float value) {
    engine::Vector3 p = t.localPosition();
    p.x = value;
    t.SetLocalPosition(p);
}
void SetLocalY(engine::Transform& t, float value) {
    engine::Vector3 p = t.localPosition();
    p.y = value;
    t.SetLocalPosition(p);
}
void SetLocalZ(engine::Transform& t, float value) {
    engine::Vector3 p = t.localPosition();
    p.z = value;
    t.SetLocalPosition(p);
}

}  // namespace TransformExtensions

namespace OtherExtentions {

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.Walk(true, [layer](engine::GameObject& each) {
        each.SetLayer(layer);
        return true;
    });
}

}  // namespace OtherExtentions

}  // namespace Mek
