#pragma once
// A body part (door, hood, bumper, fairing) that collision damage first loosens and then tears
// off: loose, it gets its own rigid body and hangs from the vehicle on one of its candidate
// hinges, pushed by the airflow; overstretched, broken or kept too fast for too long it comes
// off and lies in the world. The vehicle's damage controller feeds it forces and restores it;
// a loose part passes its own collisions on to the vehicle.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace engine {
class Collider;
class HingeJoint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Mek {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

// One candidate hinge of a detachable part, in the part's local space.
struct PartJoint {
    engine::Vector3 hingeAnchor{};
    engine::Vector3 hingeAxis{1.0f, 0.0f, 0.0f};
    bool useLimits = false;
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
    float bounciness = 0.0f;
    bool useSpring = false;
    float springTargetPosition = 0.0f;
    float springForce = 0.0f;
    float springDamper = 0.0f;
    bool UseDetachSpeed = false;
    float springTargetPositionMaxSpeed = 0.0f;
    float springForceMaxSpeed = 0.0f;
    float maxDetachSpeed = 0.0f;
    int carDirection = 1;
    float DetachTime = 0.0f;
};

class DetachableObject : public engine::Behaviour {
public:
    float Mass = 0.1f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    // Damage that loosens the part: 0 loose from the start, below 0 never by damage.
    float LooseForce = 1.0f;
    float BreakForce = 25.0f;
    std::vector<PartJoint> Joints;
    std::vector<engine::Vector3> DamageCheckPoints{engine::Vector3{}};
    // Forces add up against LooseForce; off, one force of at least LooseForce is needed.
    bool UseLoseHealth = true;
    bool DisableCollidersBeetwenLoseAndDetach = false;
    // Seed of the part's own random source (the hinge picked when it comes loose).
    std::uint64_t RandomSeed = 0x646f6f72;
    Action<> OnLoseAction;
    Action<> OnDetachAction;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnJointBreak(float breakForce) override;

    void SetDamageForce(float force);
    void SetAsLoose();
    void RestoreObject();

    bool IsLoose() const { return isLoose_; }
    bool IsDetached() const { return isDetached_; }
    bool ChildsIsDestroyed() const { return childsIsDestroyed_; }
    float LooseHealth() const { return looseHealth_; }
    float DetachTimer() const { return detachTimer_; }
    engine::HingeJoint* Hinge() const { return hinge_.get(); }
    engine::Rigidbody* RB() const { return rb_.get(); }
    const engine::Vector3& InitialPos() const { return initialPos_; }
    const PartJoint& chosenJoint() const { return chosenJoint_; }

private:
    void Detach();
    void CollectStartState();

    bool started_ = false;
    engine::Random random_{0x646f6f72};
    std::vector<engine::Ref<DamageableObject>> destroyableChilds_;
    std::vector<std::pair<engine::Ref<engine::Collider>, bool>> collidersWithState_;
    engine::Ref<engine::Rigidbody> rb_;
    engine::Ref<engine::Rigidbody> parentBody_;
    engine::Ref<VehicleDamageController> damageController_;
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::HingeJoint> hinge_;
    engine::Ref<engine::Transform> initialParent_;
    engine::Vector3 onStartJointPos_{};
    engine::Vector3 initialPos_{};
    engine::Quaternion initialRot_{};
    PartJoint chosenJoint_{};
    float looseHealth_ = 0.0f;
    float detachTimer_ = 0.0f;
    bool isLoose_ = false;
    bool isDetached_ = false;
    bool childsIsDestroyed_ = false;
};

}  // namespace Mek
