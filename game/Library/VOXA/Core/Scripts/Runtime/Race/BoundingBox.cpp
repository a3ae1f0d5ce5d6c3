/*
 * Measures a racer by merging the boxes of its colliders and wheels in a frame that sits at the
 * parent's position with the parent's rotation undone, then writes the result to a box collider.
 * AddTo creates that collider on a child object and measures once; Size and Center read it through
 * the cached lookup in Box. The result is a snapshot, so later collider changes need another
 * AutoCalculateBounds call.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace VOXA {
namespace {

// Grows an axis-aligned box in the parent's unturned frame (origin at the parent's position).
struct Growth {
    // Both corners start at zero, so the parent's position is enclosed as well: a single collider
    // reaching from 1 to 2 on an axis gives 0 to 2.
    engine::Vector3 min{};
    engine::Vector3 max{};
    engine::Vector3 origin{};
    engine::Quaternion unturn = engine::Quat::Identity;

    void Add(const engine::Vector3& world) {
        const engine::Vector3 p = unturn * (world - origin);
        min = engine::Vec3::Min(min, p);
        max = engine::Vec3::Max(max, p);
    }
    // A box in `frame`'s local space, centre and half size.
    void AddLocalBox(const engine::Transform& frame, const engine::Vector3& center,
                     const engine::Vector3& half) {
        // The low three bits of the corner number pick the signs: corner 5 (binary 101) is +x, -y,
        // +z. All eight are needed, since in a turned frame any of them can be the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 local{center.x + ((corner & 1) ? half.x : -half.x),
                                        center.y + ((corner & 2) ? half.y : -half.y),
                                        center.z + ((corner & 4) ? half.z : -half.z)};
            Add(frame.TransformPoint(local));
        }
    }
};

// Part of the racer's shape: a disabled collider (a rider's ragdoll until it is switched on)
// is not, nor is a trigger.
bool Solid(const engine::Collider& collider) {
    return collider.enabled() && !collider.isTrigger();
}

}  // namespace

engine::BoxCollider* BoundingBox::Box() {
    // A failed lookup is not remembered, so a collider added later is still found.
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

void BoundingBox::AutoCalculateBounds() {
    engine::Transform* parent = transform().parent();
    engine::BoxCollider* own = Box();
    if (parent == nullptr || own == nullptr) {
        return;
    }
    Growth box;
    box.origin = parent->position();
    box.unturn = engine::Quat::Inverse(parent->rotation());
    engine::GameObject& racer = parent->gameObject();
    for (const engine::BoxCollider* collider :
         racer.GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Counting the box itself would feed the last result back in, and the bounds could not
        // shrink.
        if (collider != own && Solid(*collider)) {
            box.AddLocalBox(collider->transform(), collider->center(), collider->size() * 0.5f);
        }
    }
    for (const engine::SphereCollider* collider :
         racer.GetComponentsInChildren<engine::SphereCollider>(true)) {
        if (Solid(*collider)) {
            const float r = collider->radius();
            box.AddLocalBox(collider->transform(), collider->center(), {r, r, r});
        }
    }
    for (const engine::CapsuleCollider* collider :
         racer.GetComponentsInChildren<engine::CapsuleCollider>(true)) {
        if (Solid(*collider)) {
            const float r = collider->radius();
            engine::Vector3 half{r, r, r};
            // The height includes the round ends, so half of it is the reach along the capsule's
            // axis, but at least the radius: radius 0.5 with height 0.6 gives 0.5, not 0.3.
            const float along = std::max(r, collider->height() * 0.5f);
            (collider->direction() == 0   ? half.x
             : collider->direction() == 1 ? half.y
                                          : half.z) = along;
            box.AddLocalBox(collider->transform(), collider->center(), half);
        }
    }
    // The wheels reach the ground: a bike's body box alone floats above it.
    for (const engine::WheelCollider* wheel :
         racer.GetComponentsInChildren<engine::WheelCollider>(true)) {
        const float r = wheel->radius();
        // Wheels skip the Solid test. Each is a thin box: radius 0.4 gives 0.2 wide, 0.8 high and
        // 0.8 long.
        box.AddLocalBox(wheel->transform(), wheel->center(), {r * 0.25f, r, r});
    }
    // For example, y from 0 to 1.5 gives size 1.5 and centre 0.75.
    const engine::Vector3 size = box.max - box.min;
    const engine::Vector3 centre = (box.max + box.min) * 0.5f;
    own->SetSize(size);
    // The box's own object sits at the parent's pose: its centre is in the parent's frame.
    own->SetCenter(transform().InverseTransformPoint(box.origin + parent->rotation() * centre));
}

BoundingBox& BoundingBox::AddTo(engine::GameObject& racer) {
    // An existing box is returned as it is, without measuring again.
    if (BoundingBox* existing = racer.GetComponentInChildren<BoundingBox>(true)) {
        return *existing;
    }
    engine::GameObject& object = engine::GameObject::CreateChild(racer, "BoundingBox");
    // The collider has to be there before the measurement, which returns early without one.
    engine::BoxCollider& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetIsTrigger(true);
    collider.SetEnabled(false);
    BoundingBox& box = object.AddComponent<BoundingBox>();
    box.AutoCalculateBounds();
    return box;
}

void BoundingBox::RemapReferences(const engine::ObjectRemap& remap) {
    // Box uses a set reference without checking whose it is, so the cached one must go through the
    // remap.
    _collider = remap.Remap(_collider);
}

}  // namespace VOXA
