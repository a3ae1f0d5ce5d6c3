#pragma once
// The look-back indicator of the HUD: shown in the camera views that ask for it
// (reverseCameraOnUI), and hidden while the rider looks back (the camera-look input pushed up),
// so it never covers the rear view it stands for.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"

namespace VOXA {

struct CameraPerspective;

class ReverseCameraUI : public engine::Behaviour {
public:
    static constexpr float kLookBackThreshold = 0.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnEnable() override;
    void OnDisable() override;

    void OnCameraPerspectiveChanged(CameraPerspective& perspective);
    void OnCameraLook(engine::Vector2 look);

    bool IsActive() const { return _active; }
    bool IsLookingBack() const { return _isLookingBack; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void SetAlpha(float alpha);

    bool _active = false;
    bool _isLookingBack = false;
};

}  // namespace VOXA
