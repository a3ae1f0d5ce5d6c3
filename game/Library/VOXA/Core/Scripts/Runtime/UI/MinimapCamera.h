#pragma once
// The minimap's orthographic camera above the focused racer: after every frame's updates it
// stands 100 m over the racer, turned to its heading (keeping its own pitch and roll), and
// zooms out with the racer's speed along the minimap settings' curve.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}

namespace VOXA {

class IRigidbody;
struct MinimapSettings;

class MinimapCamera : public engine::Behaviour {
public:
    static constexpr float kHeight = 100.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The view size for a speed in km/h under the settings.
    static float SizeFor(const MinimapSettings& settings, float speedKmh);

    engine::Transform* Target() const { return _target.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnCameraTargetChanged(engine::Transform* target);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _target;
    engine::Ref<IRigidbody> _targetRigid;
};

}  // namespace VOXA
