#pragma once
// A whole race on the running engine's virtual clock, from a session to every finish, as the
// headless runner and the tests play it: the game's part (the session of the mode filled with
// laps, opponents and the player's entrant, the level's track) is done here in place of the
// game-flow service and the race screen; the race core does the rest through the countdown.
// Every racer rides a RouteTestDriver along the track's AI route; each catalogue vehicle with
// no template of its own gets a headless template under its path. No body rides on the road,
// so the level's road colliders are left out (they would only cost memory and physics steps).
// Same options, same seed: the same result, byte for byte.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

struct HeadlessRaceOptions {
    ModeType mode = ModeType::Campaign;
    // The level template "Level/Level_{level}"; 0 is the round test circuit.
    int level = 1;
    // When set, the level is read from its template file in this folder (only that one);
    // otherwise it is the registered resource.
    std::filesystem::path levelsFolder;
    int laps = 3;
    int opponents = 7;
    std::uint32_t seed = 1;
    // Game time after which the race is left as it stands.
    float timeLimitSeconds = 3600.0f;
};

struct HeadlessRaceResult {
    bool ok = false;
    // Why the race could not be set up.
    std::string error;
    // Every racer reached the finish (or was disqualified).
    bool completed = false;
    engine::Json document;
    int frames = 0;
};

class HeadlessRace {
public:
    static constexpr float kFrameSeconds = 0.02f;

    using EventSink = std::function<void(const std::string&)>;

    // Runs the race; with an event sink, every kit event is written to it as it is raised.
    // Leaves the race torn down and the shared selection cleared.
    static HeadlessRaceResult Run(const HeadlessRaceOptions& options,
                                  const EventSink& events = nullptr);

    // The seed of racer `index` of a race seeded with `seed`.
    static std::uint64_t RacerSeed(std::uint32_t seed, int index);
    // Registers a headless template for every catalogue vehicle whose template path has none.
    static void RegisterHeadlessVehicles();
};

}  // namespace VOXA
