#pragma once
// The label that floats over a racer: a HUD controller with a fixed entity whose widgets show
// whatever the template holds (name, position). Every late update, after the racers moved, it
// stands heightOffset metres above its racer. It fades with the distance from the race camera
// (distanceAlphaCurve), is invisible over the focused racer and while the UI settings hide
// nameplates, and goes with its racer. Without a race camera it keeps the template's alpha.
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIController.h"

namespace engine {
class CameraBrain;
}

namespace VOXA {

class Nameplate : public EntityUIController {
public:
    // Fully visible up to 30 m, gone from 50 m.
    engine::AnimationCurve distanceAlphaCurve{
        {0.0f, 1.0f, 0.0f, 0.0f}, {30.0f, 1.0f, 0.0f, 0.0f}, {50.0f, 0.0f, 0.0f, 0.0f}};
    float heightOffset = 2.0f;

    Nameplate() { autoBindToFocusedEntity = false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void BindElements(VOXAEntity* e) override;

    VOXAEntity* Entity() const { return entity.get(); }
    float Alpha() const;
    bool IsShown() const { return Alpha() > 0.0f; }

    // The alpha of a plate `distance` metres from the camera (the focus and the setting aside).
    float AlphaAt(float distance) const { return distanceAlphaCurve.Evaluate(distance); }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnEntityRemoved(VOXAEntity& removed);
    void Follow();

    engine::Ref<engine::CanvasGroup> _canvas;
    engine::Ref<engine::CameraBrain> _camera;
};

}  // namespace VOXA
