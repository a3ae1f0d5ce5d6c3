#pragma once
// The race HUD holder, open from the countdown to the finish: the race UI layout instanced
// inside it, the wrong-way indicator for the focused racer, the session clock shown only in
// timed sessions and the pause button, which pauses the race and opens the game's pause popup
// over the screen (the screen stays open under it).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreenBase.h"

namespace VOXA {

class RaceScreen : public RaceScreenBase {
public:
    static constexpr const char* kPausePopup = "PausePopup";

    engine::Ref<engine::GameObject> wrongwayContainer;
    engine::Ref<engine::GameObject> sessionTimeContainer;
    std::vector<engine::Ref<engine::GameObject>> accelerationButtons;
    // Wired to OnPause when the screen is initialised (a template's click listeners would
    // point at the template's own screen).
    engine::Ref<engine::Button> pauseButton;

    void Initialize() override;
    void Start() override;
    void OnCompetitorFinished(Competitor&) override {}
    void OnRaceRestart() override {}
    void OnWrongwayStart(Competitor& c) override;
    void OnWrongwayStop(Competitor& c) override;
    void OnPause();
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::GameObject* Layout() const { return _layout.get(); }

private:
    engine::Ref<engine::GameObject> _layout;
};

}  // namespace VOXA
