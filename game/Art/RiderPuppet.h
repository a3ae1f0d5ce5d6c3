#pragma once
// The generated rider's meshes (see BikeModel.h) worn by the racer's physical rider: the bones
// the vehicle package puts under the racer's "Rider", which its animator poses on the bike and
// which fall as a ragdoll when the bike crashes. Each mesh part keeps the offset it had to its
// bone when bound, with the rider seated in the centre pose of the animator (straight on,
// tucked). On the bike the parts follow the bones relative to the drawn bike, which is drawn
// between physics steps; thrown off (the bones no longer kinematic) they are where the bones
// fell. Binds once, at Start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class RiderPuppet final : public engine::Behaviour {
public:
    // Puts a puppet on the drawn bike `drawn` (a BuildBike tree) for the physical rider of
    // `racer`; none when the racer has no such rider (the bike's own rig poses the rider).
    static RiderPuppet* Attach(engine::GameObject& drawn, engine::GameObject& racer);

    void Start() override;
    void LateUpdate() override;

    bool bound() const { return !parts_.empty(); }

    // A world or relative placement.
    struct Pose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

private:
    struct Part {
        engine::Ref<engine::Transform> mesh;
        engine::Ref<engine::Transform> bone;
        Pose offset;  // of the mesh part in its bone's space
    };
    void Bind();

    engine::Ref<engine::Transform> racer_;
    engine::Ref<engine::Rigidbody> hips_;
    std::vector<Part> parts_;
};

}  // namespace game
