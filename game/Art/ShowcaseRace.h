#pragma once
// The race scripts/play shows until the game's own screens exist: a whole race of the race
// core (see VOXA::HeadlessRace) on a level's track, the level dressed for the renderer (the
// round test circuit, level 0, gets a generated road round its route), a generated bike and
// rider on every racer the race manager spawned (painted by the spawner, dressed from the sheet
// data, which the showcase loads when the game has not), the kit's race cameras on the player's
// racer (see RaceCameras) and the kit's pre-race and race screens (see RaceScreens) with their
// screen manager and the game's race-finish hook. When every racer is across the line the
// results stand a few seconds and the race starts again from the grid. In a window: Tab or the
// gamepad's South button follows the next racer, 1-8 picks one, Escape quits; the camera keys are
// the input definition's (the camera manager hears the input manager's events). When the player
// rides (playerRides), the player's racer is a physical bike ridden with the input definition's
// keys and gamepad bindings, Escape pauses, the gamepad's South button is the nitro and the race
// screen shows the riding keys. Once the player is across the line the race's replay can be
// watched (see ShowcaseReplay). The same scene runs headless with the null renderer, and the same
// seed gives the same race.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"

namespace VOXA {
class CameraManager;
class Competitor;
class VOXAEntity;
struct RaceSession;
}  // namespace VOXA

namespace game {

class ShowcaseReplay;

struct ShowcaseOptions {
    // The level "Level/Level_{n}" raced; 0 (or a level not registered) is the round test
    // circuit.
    int level = 1;
    // The race's mode (the session of the mode), or the drift session.
    VOXA::ModeType mode = VOXA::ModeType::Campaign;
    bool drift = false;
    int opponents = 7;
    int laps = 3;
    std::uint32_t seed = 1;
    // Seconds the finish stands once every racer is across the line, before the restart.
    float restartDelay = 5.0f;
    // The racer (in the race's order) the camera follows first; by default the player's.
    int follow = -1;
    // The player rides a physical bike (see VOXA::HeadlessRaceOptions::playerRides).
    bool playerRides = false;
    // With playerRides: the player's gearbox is manual (Q/E shift), else automatic.
    bool manualGearbox = false;
    // The camera perspective shown first (its index in the camera settings); by default the
    // one kept in the kit save.
    int perspective = -1;
    // The player races the ghost of their best lap (see VOXA::HeadlessRaceOptions::ghost).
    bool ghost = false;
    // The vehicle every racer drives (see VOXA::HeadlessRaceOptions::vehicle).
    std::string vehicle;
    // A session the kit's quick-race settings prepared (see VOXA::HeadlessRaceOptions::session).
    std::shared_ptr<const VOXA::RaceSession> session;
};

class ShowcaseRace final : public engine::Behaviour {
public:
    // Builds the whole scene in the active scene, starts the race and returns its director.
    static ShowcaseRace& Build(const ShowcaseOptions& options = {});

    void Update() override;
    void OnDestroy() override;

    const VOXA::HeadlessRace& race() const { return *race_; }
    // The racers in the race's order.
    int racerCount() const { return race_->RacerCount(); }
    VOXA::Competitor* racer(int index) const;
    int followed() const { return followed_; }
    VOXA::Competitor* followedRacer() const { return racer(followed_); }
    void Follow(int index);
    // The level raced, 0 for the round test circuit.
    int level() const { return level_; }
    bool playerRides() const { return options_.playerRides; }
    // Times the race has started again after everyone finished.
    int restarts() const { return restarts_; }
    engine::Camera* camera() const { return camera_.get(); }
    VOXA::CameraManager* cameras() const { return cameras_.get(); }
    // The replay of the race, offered once the player is across the line.
    ShowcaseReplay* replay() const { return replay_.get(); }

private:
    // Every racer without a bike gets one; the race keeps its racers through restarts, so once
    // at the start is enough.
    void DressRacers();
    // A bike for a racer as the spawner adds it to the race, so that the spawner's looks (its
    // colour, the ghosted look) reach the bike's meshes; the bike is dressed for its rider.
    void OnEntityAdded(VOXA::VOXAEntity& entity);
    void DressRacer(engine::GameObject& racer);
    // The sheet data the bikes are dressed from, loaded over the first frames when the game has
    // not loaded it; every bike is dressed once it is there.
    void LoadGameData();
    void DressFromGameData();
    static bool GameDataLoaded();
    // The ghost copy of the player's bike (a race with a ghost) gets the player's look.
    void DressGhost();

    std::unique_ptr<VOXA::HeadlessRace> race_ = std::make_unique<VOXA::HeadlessRace>();
    ShowcaseOptions options_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<VOXA::CameraManager> cameras_;
    int dressed_ = 0;
    std::optional<engine::Task<>> dataLoad_;
    bool dressedFromData_ = false;
    // The race's own selection, which the data load replaces with the campaign session.
    std::shared_ptr<VOXA::RaceSession> selectedSession_;
    engine::Ref<ShowcaseReplay> replay_;
    int followed_ = 0;
    int level_ = 0;
    int restarts_ = 0;
    float finishedAt_ = -1.0f;
    bool rumbled_ = false;
    float rumbleUntil_ = -1.0f;
};

}  // namespace game
