/*
 * Each LateUpdate levels the target's heading, moves towards the point Desired gives and then aims
 * ahead of the target; with no target the camera stays where it is.
 */
#include "game/Art/ChaseCamera.h"

#include "engine/core/Time.h"

namespace game {

namespace Vec3 = engine::Vec3;
using engine::Vector3;

void ChaseCamera::SetTarget(engine::Transform* target) {
    target_ = target;
    snap_ = true;
}

Vector3 ChaseCamera::Desired(const engine::Transform& target, const Vector3& flat) const {
    return target.position() - flat * distance + Vec3::Up * height;
}

void ChaseCamera::LateUpdate() {
    const engine::Transform* target = target_.get();
    if (!target) {
        return;
    }
    Vector3 flat = target->forward();
    flat.y = 0.0f;
    flat = Vec3::Normalized(flat);
    const Vector3 desired = Desired(*target, flat);
    engine::Transform& self = transform();
    const float dt = engine::Time::deltaTime();
    if (snap_) {
        self.SetPosition(desired);
        // Speed left over from the old target would otherwise carry into the next SmoothDamp. When
        // dt is zero the position holds, but the aim is still updated.
        velocity_ = Vector3{0.0f};
        snap_ = false;
    } else if (dt > 0.0f) {
        self.SetPosition(
            Vec3::SmoothDamp(self.position(), desired, velocity_, smoothTime, 1e6f, dt));
    }
    self.LookAt(target->position() + flat * lookAhead + Vec3::Up * lookHeight);
}

}  // namespace game
