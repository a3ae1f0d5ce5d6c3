/*
 * Compares the collider pairs touching after a step with the pairs of the step before and turns
 * the differences into queued events, which are later played to the components of the objects
 * involved. Gather fills the queue through Emit, and MakeCollision stores the collision data that
 * events refer to by index; AddJointBreak appends to the same queue. Deliver then empties it and
 * destroys the broken joints. The pair list saved by Gather carries over to the next Gather, and
 * it has to stay sorted by key for the comparison to work.
 */
#include "engine/physics/detail/ContactReporter.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/physics/detail/World.h"

namespace engine::physics_detail {
namespace {

// A manifold point farther apart than this is a near miss Bullet keeps for later, not a touch.
constexpr float kTouchDistance = 0.005f;

}  // namespace

// Captures a collider, its object and its body as Refs, because the side outlives this step inside
// previous_ and its objects may be destroyed before the next one. The raw record is kept beside
// them for the velocity lookup in MakeCollision.
ContactReporter::Side ContactReporter::MakeSide(const ColliderRecord& record) const {
    Side side;
    side.collider.Reset(record.component);
    GameObject& object = record.component->gameObject();
    side.object.Reset(&object);
    if (record.attached) {
        side.body.Reset(record.attached->component);
        GameObject& bodyObject = record.attached->component->gameObject();
        // Left empty when the collider sits on the body's own object; otherwise Emit would queue
        // the same event twice for that object.
        if (&bodyObject != &object) {
            side.bodyObject.Reset(&bodyObject);
        }
    }
    side.record = &record;
    return side;
}

void ContactReporter::Gather() {
    touches_.clear();
    btCollisionDispatcher& dispatcher = *world_.dispatcher_;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        int first = -1;
        for (int j = 0; j < points; ++j) {
            // One point close enough makes the whole manifold a touch. With distances 0.02 and
            // 0.003, the second point qualifies and first becomes 1; with 0.02 alone the manifold
            // is skipped.
            if (manifold->getContactPoint(j).getDistance() <= kTouchDistance) {
                first = j;
                break;
            }
        }
        if (first < 0) {
            continue;
        }
        const btManifoldPoint& point = manifold->getContactPoint(first);
        // The point's child index is passed along with the body, since one body can carry several
        // colliders.
        ColliderRecord* a = World::ColliderOf(manifold->getBody0(), point.m_index0);
        ColliderRecord* b = World::ColliderOf(manifold->getBody1(), point.m_index1);
        if (!a || !b || a == b) {
            continue;
        }
        const int idA = a->component->GetInstanceID();
        const int idB = b->component->GetInstanceID();
        const bool aIsLow = idA < idB;
        Touch touch;
        touch.key = {std::min(idA, idB), std::max(idA, idB)};
        touch.trigger = a->trigger || b->trigger;
        touch.low = aIsLow ? a : b;
        touch.high = aIsLow ? b : a;
        // The flag records whether the low-id collider is Bullet's body 0 in this particular
        // manifold. Bullet's body order is unrelated to instance ids, so MakeCollision needs it to
        // orient normals and impulses.
        touch.manifolds.emplace_back(manifold, aIsLow);
        touches_.push_back(std::move(touch));
    }
    // Sorting puts equal keys side by side, which the merge below relies on as it looks only at
    // the last entry. Being stable, it keeps one pair's manifolds in dispatcher order.
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& a, const Touch& b) { return a.key < b.key; });
    // Several manifolds of one collider pair (a body's children) make one touch.
    std::vector<Touch> merged;
    for (Touch& touch : touches_) {
        if (!merged.empty() && merged.back().key == touch.key) {
            auto& into = merged.back().manifolds;
            into.insert(into.end(), touch.manifolds.begin(), touch.manifolds.end());
        } else {
            merged.push_back(std::move(touch));
        }
    }
    touches_ = std::move(merged);

    std::vector<Pair> current;
    current.reserve(touches_.size());
    const auto begin = [&](const Touch& touch) {
        Pair pair;
        pair.key = touch.key;
        pair.trigger = touch.trigger;
        pair.low = MakeSide(*touch.low);
        pair.high = MakeSide(*touch.high);
        const Kind kind = touch.trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
        Emit(kind, pair.low, pair.high,
             touch.trigger ? -1 : MakeCollision(&touch, pair.low, pair.high, true));
        Emit(kind, pair.high, pair.low,
             touch.trigger ? -1 : MakeCollision(&touch, pair.high, pair.low, false));
        current.push_back(std::move(pair));
    };
    const auto end = [&](const Pair& pair) {
        const Kind kind = pair.trigger ? Kind::TriggerExit : Kind::CollisionExit;
        // Whoever remains hears of the end, as long as the one that left still exists.
        if (pair.high.collider) {
            // Without a touch the collision carries no contacts and a zero impulse, only the other
            // side and the relative velocity.
            Emit(kind, pair.low, pair.high,
                 pair.trigger ? -1 : MakeCollision(nullptr, pair.low, pair.high, true));
        }
        if (pair.low.collider) {
            Emit(kind, pair.high, pair.low,
                 pair.trigger ? -1 : MakeCollision(nullptr, pair.high, pair.low, false));
        }
    };
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks two key-sorted lists in step: a key found only in previous_ has ended, one found only
    // in touches_ has begun, and one in both continues. With previous (1,2), (3,4) and touches
    // (1,2), (2,5), the result is stay for (1,2), enter for (2,5), exit for (3,4). Pairs enter
    // current in key order too, so it can serve as previous_ next time.
    while (i < previous_.size() || j < touches_.size()) {
        if (j == touches_.size() || (i < previous_.size() && previous_[i].key < touches_[j].key)) {
            end(previous_[i++]);
        } else if (i == previous_.size() || touches_[j].key < previous_[i].key) {
            begin(touches_[j++]);
        } else if (previous_[i].trigger != touches_[j].trigger) {
            // A collider turned into a trigger (or back): one pair ends, another begins.
            end(previous_[i++]);
            begin(touches_[j++]);
        } else {
            const Touch& touch = touches_[j++];
            ++i;
            Pair pair;
            pair.key = touch.key;
            pair.trigger = touch.trigger;
            pair.low = MakeSide(*touch.low);
            pair.high = MakeSide(*touch.high);
            const Kind kind = touch.trigger ? Kind::TriggerStay : Kind::CollisionStay;
            Emit(kind, pair.low, pair.high,
                 touch.trigger ? -1 : MakeCollision(&touch, pair.low, pair.high, true));
            Emit(kind, pair.high, pair.low,
                 touch.trigger ? -1 : MakeCollision(&touch, pair.high, pair.low, false));
            current.push_back(std::move(pair));
        }
    }
    // Records may be gone by the next step. Clearing the pointers also makes a later exit event
    // take its velocity from the Rigidbody instead.
    for (Pair& pair : current) {
        pair.low.record = nullptr;
        pair.high.record = nullptr;
    }
    previous_ = std::move(current);
    touches_.clear();
}

void ContactReporter::Emit(Kind kind, const Side& self, const Side& other, int collision) {
    for (const Ref<GameObject>* receiver : {&self.object, &self.bodyObject}) {
        if (*receiver) {
            events_.push_back({kind, *receiver, collision, other.collider, 0.0f});
        }
    }
}

int ContactReporter::MakeCollision(const Touch* touch, const Side& self, const Side& other,
                                   bool selfIsLow) {
    // During enter and stay the velocity comes from before the step, so the speed of the impact is
    // reported rather than what the solver left of it. A side without a body counts as still.
    const auto velocityOf = [](const Side& side) {
        if (side.record) {
            return side.record->attached ? side.record->attached->preStepVelocity
                                         : btVector3(0, 0, 0);
        }
        const Rigidbody* body = side.body.get();
        return body ? ToBt(body->velocity()) : btVector3(0, 0, 0);
    };
    Collision collision;
    collision.collider_ = other.collider;
    collision.rigidbody_ = other.body;
    // Measured as the other side seen from self: a body falling at 5 m/s onto static ground gets 5
    // m/s upwards, and the ground's own event gets the opposite.
    collision.relativeVelocity_ = ToVec(velocityOf(other) - velocityOf(self));
    btVector3 total(0, 0, 0);
    if (touch) {
        for (const auto& [manifold, lowIsBody0] : touch->manifolds) {
            // Self is body 0 when both flags agree. If self is the low side but low is body 1, the
            // flags differ and the sign is -1, which turns Bullet's normal and impulse round to
            // act on self.
            const bool selfIsBody0 = selfIsLow == lowIsBody0;
            const float sign = selfIsBody0 ? 1.0f : -1.0f;
            for (int j = 0; j < manifold->getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                if (point.getDistance() > kTouchDistance) {
                    continue;
                }
                // Bullet's normal points from body 1 into body 0; its impulses act on body 0.
                const btVector3 impulse =
                    point.m_normalWorldOnB * point.m_appliedImpulse +
                    point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                    point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2;
                ContactPoint contact;
                contact.point =
                    ToVec((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                contact.normal = ToVec(point.m_normalWorldOnB * sign);
                contact.separation = point.getDistance();
                contact.impulse = ToVec(impulse * sign);
                contact.thisCollider = self.collider;
                contact.otherCollider = other.collider;
                total += impulse * sign;
                collision.contacts_.push_back(std::move(contact));
            }
        }
    }
    collision.impulse_ = ToVec(total);
    collisions_.push_back(std::move(collision));
    // The index stays valid because collisions_ only grows until Deliver takes it together with
    // events_.
    return static_cast<int>(collisions_.size()) - 1;
}

// The event has no collision and no other collider, so Deliver exempts this kind from its
// dead-collider test. The joint is only noted here and is destroyed after the callbacks have run.
void ContactReporter::AddJointBreak(Joint& joint, float force) {
    events_.push_back({Kind::JointBreak, Ref<GameObject>(joint.gameObject()), -1, {}, force});
    broken_.emplace_back(joint);
}

void ContactReporter::Deliver() {
    // The queues are moved into locals, so whatever a callback causes to be queued waits for the
    // next Deliver and cannot invalidate the vectors being iterated.
    const std::vector<Event> events = std::move(events_);
    const std::vector<Collision> collisions = std::move(collisions_);
    const std::vector<Ref<Joint>> broken = std::move(broken_);
    events_.clear();
    collisions_.clear();
    broken_.clear();
    std::vector<Ref<Component>> receivers;
    for (const Event& event : events) {
        GameObject* object = event.receiver.get();
        if (!object || !object->activeInHierarchy()) {
            continue;
        }
        // Callbacks may add or remove components, so the loop runs over a snapshot of Refs. A
        // component added meanwhile misses this event, and a destroyed one reads as null.
        receivers.clear();
        for (const auto& component : object->components()) {
            receivers.emplace_back(component.get());
        }
        for (const Ref<Component>& ref : receivers) {
            Component* component = ref.get();
            // The receiver is tested before object is used: an earlier callback may have destroyed
            // it, leaving the raw pointer dangling.
            if (!component || !event.receiver || !object->activeInHierarchy()) {
                continue;
            }
            // A callback before this one may have destroyed the other collider: nothing is
            // delivered that names a dead collider.
            Collider* other = event.other.get();
            if (!other && event.kind != Kind::JointBreak) {
                break;
            }
            switch (event.kind) {
                case Kind::CollisionEnter:
                    component->OnCollisionEnter(collisions[event.collision]);
                    break;
                case Kind::CollisionStay:
                    component->OnCollisionStay(collisions[event.collision]);
                    break;
                case Kind::CollisionExit:
                    component->OnCollisionExit(collisions[event.collision]);
                    break;
                case Kind::TriggerEnter:
                    component->OnTriggerEnter(*other);
                    break;
                case Kind::TriggerStay:
                    component->OnTriggerStay(*other);
                    break;
                case Kind::TriggerExit:
                    component->OnTriggerExit(*other);
                    break;
                case Kind::JointBreak:
                    component->OnJointBreak(event.force);
                    break;
            }
        }
    }
    for (const Ref<Joint>& joint : broken) {
        // A callback may already have destroyed the joint, in which case the Ref is null and
        // nothing is left to do.
        if (Joint* alive = joint.get()) {
            Destroy(*alive);
        }
    }
}

}  // namespace engine::physics_detail
