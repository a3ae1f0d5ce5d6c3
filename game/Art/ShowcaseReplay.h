#pragma once
// The showcase's way into the race replay until the race interface's replay screen exists, and
// through the same calls: once the player is across the line, V (a key the input definition leaves
// free) plays the race back from its start with the trackside cameras (C cycles the views, as in
// the race), ] and [ fast forward and rewind, M slow motion, Backspace pauses, . steps a frame, and
// V again leaves it as the replay screen does (normal speed, slow motion off, the trackside cameras
// kept while the race is set up). While it plays the showcase does not restart its race. The hint
// says what to press.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {
class ReplayRecorder;
}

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

    engine::Ref<ShowcaseRace> race_;
};

}  // namespace game
