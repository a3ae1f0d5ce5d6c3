#pragma once
// Copies a reference hand's finger pose onto this hand after every frame's updates: the local
// rotation of each transform below the reference goes to the transform at the same place in
// hierarchy order below this object (the roots themselves are left alone). Where the two
// hierarchies differ in size, only the transforms both have are copied.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace VOXA {

class HandPoseSync : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> reference;

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::vector<engine::Ref<engine::Transform>> _fingers;
    std::vector<engine::Ref<engine::Transform>> _fingersReference;
};

}  // namespace VOXA
