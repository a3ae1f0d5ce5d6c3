#pragma once
// A dial that fills while a hold control is held: shown when the input starts, filling over
// the hold time, hidden when the input is cancelled or performed. A hold time of 0 (or less)
// shows the dial full at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"

namespace VOXA {

class HoldInputUI : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<Gauge> dial;

    void Start() override;
    virtual void OnInputStart();
    virtual void OnInputCancel();
    virtual void OnInputPerformed();

    // The dial's fill after `elapsed` seconds of a hold of `holdTime`.
    static float Progress(float elapsed, float holdTime);
    float HoldTime() const { return _holdTime; }
    void SetHoldTime(float seconds) { _holdTime = seconds; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    HoldInputUI() = default;
    HoldInputUI(const HoldInputUI& other) = default;

private:
    void Hide();

    float _holdTime = 0.0f;
};

// The reposition control's dial, on the input manager's reposition events while enabled.
class RepositionInputUI final : public HoldInputUI {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VOXA
