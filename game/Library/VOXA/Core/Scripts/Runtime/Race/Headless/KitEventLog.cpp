/*
 * Turns the game's shared race events into lines of text for a sink. Constructing the log notes
 * the engine time and subscribes one lambda per event; each lambda reduces its arguments to text
 * and ends in Write, which counts the line, stamps it and hands it on. Destroying the log takes
 * the same subscriptions off again, matched by the log's address and a tag. Logging therefore
 * lasts exactly as long as the object does, and the object has to stay at one address for that
 * time.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/KitEventLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"

namespace VOXA {
namespace {

using E = VOXAEvents;

// Gives the name of the game object the component sits on, so two components on one object log the
// same name. Names go into the line unquoted: one with spaces in it can't be told apart from the
// fields that follow it.
std::string Name(const engine::Component& component) {
    return component.gameObject().name();
}
// The one place that chooses the text form of logged float arguments, so sector, speedtrap, timer,
// score and lap time values stay alike. The time stamp is formatted separately, in Write.
std::string Number(float value) {
    return engine::FormatShortest(value);
}

// Each event gets its own tag under the log's address.
enum Tag : int {
    // Numbering starts here and counts up by one, which keeps the tags distinct. They serve only
    // to pair an AddListener with its RemoveListener and don't appear in the log text. A new event
    // needs a tag here, a subscription in the constructor and a removal in the destructor.
    kEntityAdded = 1,
    kEntityRemoved,
    kRaceInitialized,
    kRaceDeInitialized,
    kRaceStateChanged,
    kRaceRestart,
    kLapCompleted,
    kCompetitorStarted,
    kCompetitorFinished,
    kCompetitorStateChanged,
    kRacePositionsChanged,
    kPositionGained,
    kPositionLost,
    kHitCheckpoint,
    kHitSector,
    kHitSpeedtrap,
    kTimerExtended,
    kScoreAdded,
    kSetNewBestLapTime,
    kWrongwayStart,
    kWrongwayStop,
    kDnfTimerStart,
    kDnfTimerStop,
    kDriftStart,
    kDriftPointMultiplierReached,
    kDriftComplete,
    kDriftFail,
    kDriftEnd,
    kDriftMessage,
    kCameraPerspectiveChanged,
    kCameraTargetChanged,
    kGamePaused,
    kGameUnpaused,
    kBeforeSceneLoad,
    kAfterSceneLoad,
    kMusicPlay,
    kInputDeviceChanged,
    kReplayStart,
    kReplayStop,
    kVehicleCrash,
};

}  // namespace

// The time taken here is the zero of the stamps: lines count from the creation of the log, not
// from the start of the race or of the engine.
KitEventLog::KitEventLog(Sink sink)
    : _sink(std::move(sink)), _startTime(engine::Time::timeAsDouble()) {
    // The address is the listener's key, and the lambdas below capture the same pointer. A log
    // copied or moved elsewhere would not take these subscriptions with it.
    const void* self = this;
    E::OnEntityAdded.AddListener(
        self, [this](VOXAEntity& e) { Write("OnEntityAdded", Name(e)); }, kEntityAdded);
    E::OnEntityRemoved.AddListener(
        self, [this](VOXAEntity& e) { Write("OnEntityRemoved", Name(e)); }, kEntityRemoved);
    E::OnRaceInitialized.AddListener(
        self, [this] { Write("OnRaceInitialized"); }, kRaceInitialized);
    E::OnRaceDeInitialized.AddListener(
        self, [this] { Write("OnRaceDeInitialized"); }, kRaceDeInitialized);
    E::OnRaceStateChanged.AddListener(
        self, [this](RaceState s) { Write("OnRaceStateChanged", RaceManager::StateName(s)); },
        kRaceStateChanged);
    E::OnRaceRestart.AddListener(
        self, [this] { Write("OnRaceRestart"); }, kRaceRestart);
    E::OnLapCompleted.AddListener(
        self,
        [this](Competitor& c) {
            // Prints one less than CurrentLap: with the counter at 3 the line ends in 2. That
            // names the completed lap only as long as the counter has already moved on when the
            // event is raised.
            Write("OnLapCompleted", Name(c) + " " + std::to_string(c.CurrentLap - 1));
        },
        kLapCompleted);
    E::OnCompetitorStarted.AddListener(
        self, [this](Competitor& c) { Write("OnCompetitorStarted", Name(c)); }, kCompetitorStarted);
    E::OnCompetitorFinished.AddListener(
        self,
        [this](Competitor& c) {
            // The position is read from the competitor while the event runs, so it has to be set
            // before the event is raised. A disqualified racer in place 8 gives its name followed
            // by "8 DQ".
            Write("OnCompetitorFinished", Name(c) + " " + std::to_string(c.FinalPosition) +
                                              (c.IsDisqualified ? " DQ" : ""));
        },
        kCompetitorFinished);
    E::OnCompetitorStateChanged.AddListener(
        self,
        [this](Competitor& c, RaceState s) {
            Write("OnCompetitorStateChanged", Name(c) + " " + RaceManager::StateName(s));
        },
        kCompetitorStateChanged);
    E::OnRacePositionsChanged.AddListener(
        self, [this] { Write("OnRacePositionsChanged"); }, kRacePositionsChanged);
    E::OnPositionGained.AddListener(
        self, [this](Competitor& c) { Write("OnPositionGained", Name(c)); }, kPositionGained);
    E::OnPositionLost.AddListener(
        self, [this](Competitor& c) { Write("OnPositionLost", Name(c)); }, kPositionLost);
    E::OnHitCheckpoint.AddListener(
        self,
        [this](CheckpointNode& cp, Competitor& c) {
            // The checkpoint comes first here and the racer second, unlike the other racer lines,
            // which begin with the racer's name.
            Write("OnHitCheckpoint", Name(cp) + " " + Name(c));
        },
        kHitCheckpoint);
    E::OnHitSector.AddListener(
        self, [this](Competitor& c, float d) { Write("OnHitSector", Name(c) + " " + Number(d)); },
        kHitSector);
    E::OnHitSpeedtrap.AddListener(
        self,
        [this](Competitor& c, float v) { Write("OnHitSpeedtrap", Name(c) + " " + Number(v)); },
        kHitSpeedtrap);
    E::OnTimerExtended.AddListener(
        self,
        [this](Competitor& c, float v) { Write("OnTimerExtended", Name(c) + " " + Number(v)); },
        kTimerExtended);
    E::OnScoreAdded.AddListener(
        self, [this](Competitor& c, float v) { Write("OnScoreAdded", Name(c) + " " + Number(v)); },
        kScoreAdded);
    E::OnSetNewBestLapTime.AddListener(
        self,
        [this](Competitor& c) {
            // The event carries no time, so the lap time is fetched from the competitor; the new
            // best must be stored before the event is raised for the line to show it.
            Write("OnSetNewBestLapTime", Name(c) + " " + Number(c.GetBestLapTime()));
        },
        kSetNewBestLapTime);
    E::OnWrongwayStart.AddListener(
        self, [this](Competitor& c) { Write("OnWrongwayStart", Name(c)); }, kWrongwayStart);
    E::OnWrongwayStop.AddListener(
        self, [this](Competitor& c) { Write("OnWrongwayStop", Name(c)); }, kWrongwayStop);
    E::OnDnfTimerStart.AddListener(
        self, [this] { Write("OnDnfTimerStart"); }, kDnfTimerStart);
    E::OnDnfTimerStop.AddListener(
        self, [this] { Write("OnDnfTimerStop"); }, kDnfTimerStop);
    // The drift events pass the controller, not the competitor, so these lines carry the name of
    // the controller's own object.
    E::OnDriftStart.AddListener(
        self, [this](DriftController& d) { Write("OnDriftStart", Name(d)); }, kDriftStart);
    E::OnDriftPointMultiplierReached.AddListener(
        self, [this](DriftController& d) { Write("OnDriftPointMultiplierReached", Name(d)); },
        kDriftPointMultiplierReached);
    E::OnDriftComplete.AddListener(
        self,
        [this](DriftController& d, int p) {
            Write("OnDriftComplete", Name(d) + " " + std::to_string(p));
        },
        kDriftComplete);
    E::OnDriftFail.AddListener(
        self,
        [this](DriftController& d, int p) {
            Write("OnDriftFail", Name(d) + " " + std::to_string(p));
        },
        kDriftFail);
    E::OnDriftEnd.AddListener(
        self, [this](DriftController& d) { Write("OnDriftEnd", Name(d)); }, kDriftEnd);
    E::OnDriftMessage.AddListener(
        self,
        [this](DriftController& d, const std::string& m) {
            // The message is appended unchanged as the last field, so all text after the name and
            // one space belongs to it.
            Write("OnDriftMessage", Name(d) + " " + m);
        },
        kDriftMessage);
    // The argument is left unread, as it is for the music and input device events: the line
    // records that the change happened, not what it changed to.
    E::OnCameraPerspectiveChanged.AddListener(
        self, [this](CameraPerspective&) { Write("OnCameraPerspectiveChanged"); },
        kCameraPerspectiveChanged);
    E::OnCameraTargetChanged.AddListener(
        self,
        [this](engine::Transform* t) {
            // The target may be null, and is then logged as "none" instead of being dereferenced.
            Write("OnCameraTargetChanged", t ? t->gameObject().name() : std::string("none"));
        },
        kCameraTargetChanged);
    E::OnGamePaused.AddListener(
        self, [this] { Write("OnGamePaused"); }, kGamePaused);
    E::OnGameUnpaused.AddListener(
        self, [this] { Write("OnGameUnpaused"); }, kGameUnpaused);
    E::OnBeforeSceneLoad.AddListener(
        self, [this] { Write("OnBeforeSceneLoad"); }, kBeforeSceneLoad);
    E::OnAfterSceneLoad.AddListener(
        self, [this] { Write("OnAfterSceneLoad"); }, kAfterSceneLoad);
    E::OnMusicPlay.AddListener(
        self, [this](SoundData&) { Write("OnMusicPlay"); }, kMusicPlay);
    E::OnInputDeviceChanged.AddListener(
        self, [this](engine::InputDevice&) { Write("OnInputDeviceChanged"); }, kInputDeviceChanged);
    E::OnReplayStart.AddListener(
        self, [this] { Write("OnReplayStart"); }, kReplayStart);
    E::OnReplayStop.AddListener(
        self, [this] { Write("OnReplayStop"); }, kReplayStop);
    E::OnVehicleCrash.AddListener(
        self, [this](VOXAEntity& e) { Write("OnVehicleCrash", Name(e)); }, kVehicleCrash);
}

// Mirrors the constructor tag for tag. A subscription left behind would keep a lambda with a
// dangling pointer and call it at the next event. The removals run in the body, before the members
// are destroyed, so the sink still exists until the last one is done.
KitEventLog::~KitEventLog() {
    const void* self = this;
    E::OnEntityAdded.RemoveListener(self, kEntityAdded);
    E::OnEntityRemoved.RemoveListener(self, kEntityRemoved);
    E::OnRaceInitialized.RemoveListener(self, kRaceInitialized);
    E::OnRaceDeInitialized.RemoveListener(self, kRaceDeInitialized);
    E::OnRaceStateChanged.RemoveListener(self, kRaceStateChanged);
    E::OnRaceRestart.RemoveListener(self, kRaceRestart);
    E::OnLapCompleted.RemoveListener(self, kLapCompleted);
    E::OnCompetitorStarted.RemoveListener(self, kCompetitorStarted);
    E::OnCompetitorFinished.RemoveListener(self, kCompetitorFinished);
    E::OnCompetitorStateChanged.RemoveListener(self, kCompetitorStateChanged);
    E::OnRacePositionsChanged.RemoveListener(self, kRacePositionsChanged);
    E::OnPositionGained.RemoveListener(self, kPositionGained);
    E::OnPositionLost.RemoveListener(self, kPositionLost);
    E::OnHitCheckpoint.RemoveListener(self, kHitCheckpoint);
    E::OnHitSector.RemoveListener(self, kHitSector);
    E::OnHitSpeedtrap.RemoveListener(self, kHitSpeedtrap);
    E::OnTimerExtended.RemoveListener(self, kTimerExtended);
    E::OnScoreAdded.RemoveListener(self, kScoreAdded);
    E::OnSetNewBestLapTime.RemoveListener(self, kSetNewBestLapTime);
    E::OnWrongwayStart.RemoveListener(self, kWrongwayStart);
    E::OnWrongwayStop.RemoveListener(self, kWrongwayStop);
    E::OnDnfTimerStart.RemoveListener(self, kDnfTimerStart);
    E::OnDnfTimerStop.RemoveListener(self, kDnfTimerStop);
    E::OnDriftStart.RemoveListener(self, kDriftStart);
    E::OnDriftPointMultiplierReached.RemoveListener(self, kDriftPointMultiplierReached);
    E::OnDriftComplete.RemoveListener(self, kDriftComplete);
    E::OnDriftFail.RemoveListener(self, kDriftFail);
    E::OnDriftEnd.RemoveListener(self, kDriftEnd);
    E::OnDriftMessage.RemoveListener(self, kDriftMessage);
    E::OnCameraPerspectiveChanged.RemoveListener(self, kCameraPerspectiveChanged);
    E::OnCameraTargetChanged.RemoveListener(self, kCameraTargetChanged);
    E::OnGamePaused.RemoveListener(self, kGamePaused);
    E::OnGameUnpaused.RemoveListener(self, kGameUnpaused);
    E::OnBeforeSceneLoad.RemoveListener(self, kBeforeSceneLoad);
    E::OnAfterSceneLoad.RemoveListener(self, kAfterSceneLoad);
    E::OnMusicPlay.RemoveListener(self, kMusicPlay);
    E::OnInputDeviceChanged.RemoveListener(self, kInputDeviceChanged);
    E::OnReplayStart.RemoveListener(self, kReplayStart);
    E::OnReplayStop.RemoveListener(self, kReplayStop);
    E::OnVehicleCrash.RemoveListener(self, kVehicleCrash);
}

// Every subscription ends here. Events without arguments pass only their name.
void KitEventLog::Write(const std::string& event, const std::string& arguments) {
    // Counted before the sink is checked, so a log without a sink still tells how many events it
    // has seen.
    ++_lines;
    if (!_sink) {
        return;
    }
    // Seconds since the log was created, with two decimals: a log made at 12.5 that hears an event
    // at 14.75 writes "[2.25] " and then the event's name.
    std::string line =
        "[" + engine::FormatFixed(engine::Time::timeAsDouble() - _startTime, 2) + "] " + event;
    // The separating space is added only along with arguments, so bare events leave no trailing
    // space.
    if (!arguments.empty()) {
        line += " " + arguments;
    }
    // Called directly, while the event is still being raised, and without a line break at the end.
    // A sink that raises a logged event itself would re-enter this method.
    _sink(line);
}

}  // namespace VOXA
