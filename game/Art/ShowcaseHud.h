#pragma once
// What the showcase adds to the race screen's HUD: the start countdown ("3", "2", "1", "GO!",
// "PAUSED"), the keys for watching or for riding and, once the player is across the line, the
// replay's keys. The racer's own readout is the kit's HUD widgets (see RaceHud). It lives in the
// kit's race screen template (see RaceScreens) and reads
// the showcase's race it finds in the scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class ShowcaseRace;

class ShowcaseHud final : public engine::Behaviour {
public:
    // The readout's panels under parent (a race screen's canvas).
    static ShowcaseHud& Build(engine::GameObject& parent);

    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    const std::string& countdown() const;
    // What to press for the race's replay; empty when there is none to watch.
    const std::string& replayHint() const;

private:
    engine::Ref<ShowcaseRace> race_;
    engine::Ref<engine::Text> countdown_, replay_;
    engine::Ref<engine::GameObject> replayPanel_;
    // The keys for watching and for riding; the one that fits the race shows.
    engine::Ref<engine::GameObject> watchKeys_, rideKeys_;
    // Seconds to go; 0 while "GO!" is up, -1 for nothing, -3 paused; the text changes with it.
    int shownCountdown_ = -2;
};

}  // namespace game
