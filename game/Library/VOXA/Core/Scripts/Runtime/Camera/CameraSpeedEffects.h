#pragma once
// Widens a perspective camera's field of view and strengthens its shake with the followed
// body's speed (km/h), through three curves. Sits on the perspective's virtual camera; it does
// nothing until the first camera-target change after it is enabled.
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

namespace VOXA {

class CameraSpeedEffects : public engine::Behaviour {
public:
    engine::AnimationCurve fovCurve = engine::AnimationCurve::Linear(0.0f, 55.0f, 200.0f, 70.0f);
    engine::AnimationCurve amplitudeGainCurve =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 200.0f, 0.25f);
    engine::AnimationCurve frequencyGainCurve =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 200.0f, 0.25f);

    void OnCameraTargetChanged(engine::Transform* target);
    // Lens and shake for a speed in km/h.
    void Apply(float kmh);
    bool HasBody() const { return static_cast<bool>(_rigid); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<engine::CameraNoise> _noise;
    // The component implementing the body, held by handle so a destroyed body reads empty.
    engine::Ref<engine::Component> _rigid;
};

}  // namespace VOXA
