#pragma once
// The showcase's keys for the race replay, which the kit's replay screen shows and controls:
// once the player is across the line, V (a key the input definition leaves free) plays the race
// back from its start (the recorder opens the replay screen), and the keys press the screen's
// buttons: ] and [ fast forward and rewind, M slow motion, Backspace pauses, . steps a frame,
// Home restarts it, PageUp and PageDown the racer followed, H hides the
// controls (C changes the view, as in the race), and V again leaves it through the screen's exit
// (normal speed, slow motion off, the trackside cameras kept while the race is set up). While it
// plays the showcase does not restart its race. The hint says what to press.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {
class ReplayRecorder;
class ReplayScreen;
}  // namespace VOXA

namespace game {

class ShowcaseRace;

class ShowcaseReplay final : public engine::Behaviour {
public:
    static ShowcaseReplay& Attach(ShowcaseRace& race);

    // The player is across the line and the race was recorded.
    bool Available() const;
    bool Watching() const;
    void Watch();
    void Leave();
    // What to press now; empty when there is no replay to watch.
    std::string Hint() const;

    void Update() override;

private:
    VOXA::ReplayRecorder* Recorder() const;
    // The replay screen while it is open.
    static VOXA::ReplayScreen* Screen();

    engine::Ref<ShowcaseRace> race_;
};

}  // namespace game
