#pragma once
// The race scripts/play shows until the game's own screens exist: a whole race of the race
// core (see VOXA::HeadlessRace) on a level's track, the level dressed for the renderer (the
// round test circuit, level 0, gets a generated road round its route), a generated bike and
// rider on every racer the race manager spawned, the kit's race cameras on the player's racer
// (see RaceCameras) and the kit's pre-race and race screens (see RaceScreens) with their
// screen manager and the game's race-finish hook. When every racer is across the line the
// results stand a few seconds and the race starts again from the grid. In a window: Tab or the
// gamepad's South button follows the next racer, 1-8 picks one, Escape quits; the camera keys are
// the input definition's (the camera manager hears the input manager's events). When the player
// rides (playerRides), the player's racer is a physical bike ridden with the input definition's
// keys and gamepad bindings, Escape pauses, the gamepad's South button is the nitro and the race
// screen shows the riding keys. The same scene runs headless with the null renderer, and the same
// seed gives the same race.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"

namespace VOXA {
class CameraManager;
class Competitor;
}  // namespace VOXA

namespace game {

struct ShowcaseOptions {
    // The level "Level/Level_{n}" raced; 0 (or a level not registered) is the round test
    // circuit.
    int level = 1;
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

private:
    // Every racer without a bike gets one; the race keeps its racers through restarts, so once
    // at the start is enough.
    void DressRacers();

    std::unique_ptr<VOXA::HeadlessRace> race_ = std::make_unique<VOXA::HeadlessRace>();
    ShowcaseOptions options_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<VOXA::CameraManager> cameras_;
    int followed_ = 0;
    int level_ = 0;
    int restarts_ = 0;
    float finishedAt_ = -1.0f;
    bool rumbled_ = false;
    float rumbleUntil_ = -1.0f;
};

}  // namespace game
