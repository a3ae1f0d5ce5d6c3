#pragma once
// A plain smooth-follow camera for the level builder's preview: every physics step it heads for
// the target's position plus `offset`, snapping there while `isFollowing` is set and otherwise
// easing in by a critically damped spring of `smoothTime` seconds. The camera on its object
// (found when it wakes) always clears to the sky.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

class CameraFollow : public engine::Behaviour {
public:
    engine::Vector3 offset{};
    float smoothTime = 0.3f;
    engine::Vector3 velocity{};  // the spring's state, kept between steps
    bool isFollowing = false;
    engine::Ref<engine::Transform> target;

    void SetTarget(engine::Transform& newTarget) { target = newTarget; }

    void Awake() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::Camera> _camera;
};
