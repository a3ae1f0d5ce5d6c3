#pragma once
// Keeps its object at a fixed offset above a target and turned with the target's heading only
// (its own pitch and roll stay), as minimap blips follow their racers.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace VOXA {

class TransformFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0.0f, 5.0f, 0.0f};

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
