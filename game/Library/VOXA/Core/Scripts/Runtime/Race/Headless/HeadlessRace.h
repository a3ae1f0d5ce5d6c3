#pragma once
// A whole race on the running engine's virtual clock, from a session to every finish, as the
// headless runner and the tests play it: the game's part (the session of the mode filled with
// laps, opponents and the player's entrant, the level's track) is done here in place of the
// game-flow service and the race screen; the race core does the rest through the countdown.
// Every racer is a physical bike of the catalogue on the level's road and barriers, ridden by
// its AI rider; the player's bike too, unless the player rides it (playerRides). Same options,
// same seed: the same result, byte for byte.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/KitEventLog.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class Competitor;
class RaceManager;
struct RaceSession;

struct HeadlessRaceOptions {
    ModeType mode = ModeType::Campaign;
    // The drift session in place of the mode's: the kit's drift rule set (drift handling,
    // ranked by drift points), and every racer's drift points in the result.
    bool drift = false;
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
    // The player rides: the player's racer is the racing-bike template "Ridden/<vehicle
    // template>" of its catalogue vehicle, bound to the race's input manager, player vehicle
    // input and pause manager. Otherwise its AI rider rides it from the start, as the others.
    bool playerRides = false;
    // The level's roads get meshes to draw (the window); off, only their colliders (a race
    // nobody watches needs no more, and the meshes are most of the level's memory).
    bool renderLevel = true;
    // The player races the ghost of their best lap (the session and a copy of its race type
    // allow it, whatever the content says).
    bool ghost = false;
    // After the race, its replay is played through once and every racer's pose at every played
    // frame is compared with the pose it had when the frame was recorded (see ReplayCheck); the
    // document then holds "replay" with the counts.
    bool replay = false;
    // The vehicle every racer drives: empty for the catalogue's bikes, kVehicleKitCar for the
    // racing kit's own car (the AI drives it through the same vehicle interface).
    std::string vehicle;
    // A session prepared by the kit's quick-race settings: raced (as a copy) in place of the
    // mode's session, with its rules, opponents' class and rewards (laps and opponents are the
    // options' own); its player entrant's vehicle is the player's (ridden when playerRides).
    std::shared_ptr<const RaceSession> session;
};

inline constexpr const char* kVehicleKitCar = "kitcar";

struct HeadlessRaceResult {
    bool ok = false;
    // Why the race could not be set up.
    std::string error;
    // Every racer reached the finish (or was disqualified).
    bool completed = false;
    engine::Json document;
    int frames = 0;
};

// One race set up on the running engine, then advanced by whoever runs the engine's loop (the
// program's main loop, or Run's fixed frames): Begin makes the track, the race manager and the
// countdown and shows the countdown; End (or the destructor) tears it all down again and
// clears the shared selection. Racers are queried in the order of the race's entity set.
class HeadlessRace {
public:
    static constexpr float kFrameSeconds = 0.02f;

    using EventSink = std::function<void(const std::string&)>;

    HeadlessRace() = default;
    ~HeadlessRace();
    HeadlessRace(const HeadlessRace&) = delete;
    HeadlessRace& operator=(const HeadlessRace&) = delete;

    // Sets the race up; with an event sink, every kit event is written to it as it is raised.
    // False (with error()) when it cannot be set up, and then nothing is left behind. A race
    // already begun is ended first.
    bool Begin(const HeadlessRaceOptions& options, const EventSink& events = nullptr);
    // Tears the race down now, from inside a frame or between frames.
    void End();
    // The same racers back on the grid for a new start, through the race manager's restart.
    void Restart();

    bool Begun() const { return _manager.get() != nullptr; }
    const std::string& error() const { return _error; }
    RaceManager* Manager() const { return _manager.get(); }
    // The level's object (the round test circuit's track for level 0), under the race's scene
    // object; it goes with the race.
    engine::GameObject* LevelObject() const { return _level.get(); }
    // "Level_{n}", or "TestCircuit".
    const std::string& TrackName() const { return _trackName; }

    // Every racer of the race (a knocked-out one too, parked off the track), in entity-set
    // order.
    std::vector<Competitor*> Racers() const;
    // Racers()[index] without the copy; none out of range.
    Competitor* Racer(int index) const;
    int RacerCount() const { return static_cast<int>(_racers.size()); }
    Competitor* Player() const;
    // Every racer has reached the finish (or was disqualified) since the start.
    bool AllFinished() const;
    int FinishedCount() const { return static_cast<int>(_results.size()); }
    // Seconds left before the lights go out while the countdown runs; none otherwise.
    std::optional<float> CountdownRemaining() const;

    // The result document of the race as it stands (racers not finished yet as they are).
    engine::Json Document() const;

    // Runs a whole race at kFrameSeconds a frame, to every finish or the time limit. Leaves the
    // race torn down and the shared selection cleared.
    static HeadlessRaceResult Run(const HeadlessRaceOptions& options,
                                  const EventSink& events = nullptr);

    // The seed of racer `index` of a race seeded with `seed`.
    static std::uint64_t RacerSeed(std::uint32_t seed, int index);
    // Registers the catalogue's racing bikes as the templates under their paths.
    static void RegisterHeadlessVehicles();
    // The racing-bike templates the player rides (kRiddenPrefix + each catalogue vehicle's
    // template path), registered once; returns the paths there are.
    static std::vector<std::string> RegisterRiddenBikes();
    static constexpr const char* kRiddenPrefix = "Ridden/";

    // What is kept of one racer, taken when it finishes (a knocked-out rider is parked off the
    // track by the end of the race).
    struct RacerResult {
        int order = 0;  // entity-set order, for racers that never finish
        int position = 0;
        std::string name;
        std::string rider;
        std::string bike;
        bool player = false;
        std::string state;
        bool disqualified = false;
        std::optional<float> finishTime;
        std::optional<float> bestLap;
        int laps = 0;
        int checkpoints = 0;
        int driftPoints = 0;
    };

private:
    void OnCompetitorFinished(Competitor& competitor);
    void OnCompetitorStarted(Competitor& competitor);

    HeadlessRaceOptions _options;
    std::string _error;
    std::string _trackName;
    std::shared_ptr<RaceSession> _session;
    std::optional<KitEventLog> _log;
    engine::Ref<engine::GameObject> _host;
    engine::Ref<engine::GameObject> _level;
    engine::Ref<engine::GameObject> _managers;
    engine::Ref<engine::GameObject> _countdown;
    engine::Ref<engine::GameObject> _input;
    engine::Ref<RaceManager> _manager;
    engine::Ref<engine::PlayableDirector> _timeline;
    std::vector<engine::Ref<Competitor>> _racers;
    std::map<const Competitor*, int> _order;
    // Each racer's result, by entity-set order.
    std::map<int, RacerResult> _results;
    bool _listening = false;
};

}  // namespace VOXA
