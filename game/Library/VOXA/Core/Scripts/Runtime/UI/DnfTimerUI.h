#pragma once
// The did-not-finish countdown of the HUD, race-wide: its container shows from the race core's
// did-not-finish timer start to its stop (and hides at every race initialisation), and while it
// shows the text counts the time the riders still on track have left.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"

namespace VOXA {

class DnfTimerUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> text;
    TimeFormat format = TimeFormat::MinSec;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
};

}  // namespace VOXA
