#pragma once
// Internal to engine/physics: turns the manifolds of a Bullet step into collision and trigger
// enter/stay/exit callbacks and delivers them, with joint breaks, after the step. Pairs are keyed
// and sorted by the two colliders' instance ids, so the order is the same on every run whatever
// the memory layout. Everything a callback needs is gathered first: callbacks may then add,
// remove or destroy anything.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

class btPersistentManifold;

namespace engine::physics_detail {

class World;
struct BodyRecord;
struct ColliderRecord;

class ContactReporter {
public:
    explicit ContactReporter(World& world) : world_(world) {}

    void Gather();
    void AddJointBreak(Joint& joint, float force);
    void Deliver();

private:
    struct Key {
        int low = 0;
        int high = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    // One side of a pair: the collider and the objects that hear about it.
    struct Side {
        Ref<Collider> collider;
        Ref<GameObject> object;      // the collider's object
        Ref<GameObject> bodyObject;  // its body's object, when that is another object
        Ref<Rigidbody> body;
        const ColliderRecord* record = nullptr;  // valid during Gather only
    };
    struct Pair {
        Key key;
        bool trigger = false;
        Side low;
        Side high;
    };
    struct Touch {
        Key key;
        bool trigger = false;
        ColliderRecord* low = nullptr;
        ColliderRecord* high = nullptr;
        std::vector<std::pair<const btPersistentManifold*, bool>> manifolds;  // low is body 0
    };
    enum class Kind : std::uint8_t {
        CollisionEnter,
        CollisionStay,
        CollisionExit,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        JointBreak
    };
    struct Event {
        Kind kind;
        Ref<GameObject> receiver;
        int collision = -1;   // index into collisions_
        Ref<Collider> other;  // trigger events
        float force = 0.0f;   // joint breaks
    };

    Side MakeSide(const ColliderRecord& record) const;
    void Emit(Kind kind, const Side& self, const Side& other, int collision);
    int MakeCollision(const Touch* touch, const Side& self, const Side& other, bool selfIsLow);

    World& world_;
    std::vector<Pair> previous_;
    std::vector<Touch> touches_;
    std::vector<Event> events_;
    std::vector<Collision> collisions_;
    std::vector<Ref<Joint>> broken_;
};

}  // namespace engine::physics_detail
