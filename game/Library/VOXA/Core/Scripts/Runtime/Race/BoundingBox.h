#pragma once
// A racer's size for the AI, the respawner and the slipstream: the box collider on an object
// under the racer, found on first use on the same object. Without one the box reads as zero.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class BoxCollider;
}

namespace VOXA {

class BoundingBox : public engine::Component {
public:
    engine::BoxCollider* Box();
    engine::Vector3 Size();
    engine::Vector3 Center();

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace VOXA
