#pragma once
// Follows a target from behind and above, smoothed, looking a little ahead of it; keeps the
// horizon level whatever the target's lean. Moves in LateUpdate, after the riders have.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class ChaseCamera final : public engine::Behaviour {
public:
    float distance = 5.5f;
    float height = 2.0f;
    float lookAhead = 6.0f;
    float lookHeight = 0.9f;
    float smoothTime = 0.12f;

    // The camera jumps to its place behind a new target.
    void SetTarget(engine::Transform* target);
    engine::Transform* target() const { return target_.get(); }

    void LateUpdate() override;

private:
    // Behind and above the target along its level heading `flat`.
    engine::Vector3 Desired(const engine::Transform& target, const engine::Vector3& flat) const;
    engine::Ref<engine::Transform> target_;
    engine::Vector3 velocity_{0.0f};
    bool snap_ = true;
};

}  // namespace game
