#pragma once
// What the kit's vehicle set-up tool reads from a vehicle being authored: the collider mesh, the
// wheels of each axle and the camera views. No run-time behaviour.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class MeshFilter;
class Transform;
}  // namespace engine

namespace VOXA {

struct CameraPerspective;

class VehicleSetup : public engine::Behaviour {
public:
    engine::Ref<engine::MeshFilter> colliderBody;
    std::vector<engine::Ref<engine::Transform>> frontAxleWheels;
    std::vector<engine::Ref<engine::Transform>> rearAxleWheels;
    std::vector<std::shared_ptr<CameraPerspective>> cameraPerspectives;
};

}  // namespace VOXA
