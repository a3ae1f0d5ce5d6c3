#pragma once
// A racer's size for the AI, the respawner and the slipstream: a box on an object under the
// racer. Until the engine's box colliders reach the kit, the box is kept here as its size and
// centre in the object's own axes (what the collider would hold).
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace VOXA {

struct BoundingBoxShape {
    engine::Vector3 size{};
    engine::Vector3 center{};
};

class BoundingBox : public engine::Component {
public:
    const BoundingBoxShape& Box() const { return _collider; }
    engine::Vector3 Size() const { return _collider.size; }
    engine::Vector3 Center() const { return _collider.center; }
    void SetBox(const engine::Vector3& size, const engine::Vector3& center) {
        _collider = {size, center};
    }

private:
    BoundingBoxShape _collider;
};

}  // namespace VOXA
