/*
 * Each frame, places its object at the target's position plus a world-axis offset and copies only
 * the target's yaw, keeping its own pitch and roll. Without a target the object stays where it is.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/TransformFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace VOXA {

void TransformFollower::Update() {
    const engine::Transform* followed = target.get();
    if (followed == nullptr) {
        return;
    }
    const engine::Vector3 own = transform().eulerAngles();
    transform().SetPositionAndRotation(
        followed->position() + offset,
        engine::Quat::Euler(own.x, followed->eulerAngles().y, own.z));
}

void TransformFollower::RemapReferences(const engine::ObjectRemap& remap) {
    target = remap.Remap(target);
}

}  // namespace VOXA
