/*
 * Pulses the border image between its own colour and kPulse while enabled; Awake stores the
 * resting colour, which OnEnable starts from and OnDisable restores.
 */
#include "game/Scenes/TrackSelectionScene/ActiveBorderTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

void ActiveBorderTween::Awake() {
    image = GetComponent<engine::Image>();
    if (const engine::Image* border = image.get()) {
        rest_ = border->color();
    }
}

void ActiveBorderTween::OnEnable() {
    engine::Image* border = image.get();
    if (border == nullptr) {
        return;
    }
    // A leftover tween would fight the new one over the colour.
    engine::Tween::KillTweensOf(*border);
    border->SetColor(rest_);
    pulse_ = engine::Tween::ColorTo(*border, kPulse, kSeconds);
    // Half a second out and half back, repeated without end.
    pulse_.SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
}

void ActiveBorderTween::OnDisable() {
    if (engine::Image* border = image.get()) {
        engine::Tween::KillTweensOf(*border);
        border->SetColor(rest_);
    }
}

void ActiveBorderTween::RemapReferences(const engine::ObjectRemap& remap) {
    image = remap.Remap(image);
}
