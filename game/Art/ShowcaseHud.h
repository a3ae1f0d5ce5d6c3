#pragma once
// The race screen's readout until the HUD widgets are bound: read from the race record of the
// racer the camera follows: its rider, its place of the field and its lap (or, across the line,
// its final place), its speed, the start countdown, the keys and, once the player is across the
// line, the replay's keys. It lives in the kit's race screen template (see RaceScreens) and reads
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

    const std::string& title() const;
    const std::string& detail() const;
    const std::string& speed() const;
    const std::string& countdown() const;
    // The followed racer's gear: "R", "N" or the forward gear.
    const std::string& gear() const;
    // What to press for the race's replay; empty when there is none to watch.
    const std::string& replayHint() const;

private:
    // What the texts show now, so that a text is only rebuilt when what it says changes.
    struct Shown {
        const void* racer = nullptr;
        int status = -1;  // racing, finished or out
        int place = -1;
        int field = -1;
        int lap = -1;
        int laps = -1;
        int kmh = -1;
        int countdown = -2;  // seconds to go; 0 while "GO!" is up, -1 for nothing, -3 paused
        int gear = -1;       // the kit's gear numbering
        bool SameDetail(const Shown& other) const {
            return status == other.status && place == other.place && field == other.field &&
                   lap == other.lap && laps == other.laps;
        }
    };

    engine::Ref<ShowcaseRace> race_;
    engine::Ref<engine::Text> title_, detail_, speed_, countdown_, gear_, replay_;
    engine::Ref<engine::GameObject> replayPanel_;
    // The keys for watching and for riding; the one that fits the race shows.
    engine::Ref<engine::GameObject> watchKeys_, rideKeys_;
    Shown shown_;
};

}  // namespace game
