#pragma once
// The rear-view camera: a plain camera under the camera manager that draws the HUD mirror into
// `texture` and, while the player looks back in a perspective that allows it, takes over the
// screen (the brain's output camera is switched off meanwhile). The manager mounts it on the
// followed vehicle's rear mount for the shown perspective.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace VOXA {

struct CameraPerspective;
class ReverseCameraTarget;

class ReverseCamera : public engine::Behaviour {
public:
    std::shared_ptr<engine::RenderTexture> texture;

    // A look input of this much or more (vertical) is looking back.
    static constexpr float kLookBackInput = 0.5f;

    void SetTarget(ReverseCameraTarget& target);
    void SetRenderTextureMode(bool on);
    void OnCameraPerspectiveChanged(CameraPerspective& perspective);
    void OnLook(const engine::Vector2& look) { _lookInput = look.y; }

    bool CanLookBack() const { return _canLookBack; }
    bool LookingBack() const { return _canLookBack && !(_lookInput < kLookBackInput); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::Camera> _camera;
    bool _canLookBack = false;
    float _lookInput = 0.0f;
};

}  // namespace VOXA
