#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"

namespace VOXA {

engine::BoxCollider* BoundingBox::Box() {
    if (!_collider) {
        _collider = gameObject().GetComponent<engine::BoxCollider>();
    }
    return _collider.get();
}

engine::Vector3 BoundingBox::Size() {
    const engine::BoxCollider* box = Box();
    return box ? box->size() : engine::Vector3{};
}

engine::Vector3 BoundingBox::Center() {
    const engine::BoxCollider* box = Box();
    return box ? box->center() : engine::Vector3{};
}

void BoundingBox::RemapReferences(const engine::ObjectRemap& remap) {
    _collider = remap.Remap(_collider);
}

}  // namespace VOXA
