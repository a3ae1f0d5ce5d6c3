#pragma once
// The scene scripts/play shows until the game's own screens exist: a level's template (or the
// sample circuit when no level is registered), a grid of generated bikes ridden on scripted
// paths round its main road, and a chase camera on the player's bike. In a window: C, Tab or
// the gamepad's South button follows the next bike, 1-8 picks one, Escape quits. The same
// scene runs headless with the null renderer.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

class ChaseCamera;
class ScriptedRider;

struct ShowcaseOptions {
    // The level "Level/Level_{n}" to ride; 0 (or a level not registered) rides the sample circuit.
    int level = 1;
    int bikes = 8;
    std::uint64_t seed = 1;
    float startDelay = 2.0f;  // seconds on the grid
    // The bike the camera follows first; by default the last on the grid, with the field ahead.
    int player = -1;
};

class ShowcaseRace final : public engine::Behaviour {
public:
    // Builds the whole scene in the active scene and returns its director.
    static ShowcaseRace& Build(const ShowcaseOptions& options = {});

    void Update() override;

    int bikeCount() const { return static_cast<int>(riders_.size()); }
    ScriptedRider* rider(int index) const;
    int followed() const { return followed_; }
    // The level ridden, 0 for the sample circuit.
    int level() const { return level_; }
    void Follow(int index);
    engine::Camera* camera() const { return camera_.get(); }

private:
    std::vector<engine::Ref<ScriptedRider>> riders_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<ChaseCamera> chase_;
    int followed_ = 0;
    int level_ = 0;
    bool rumbled_ = false;
    float rumbleUntil_ = -1.0f;
};

}  // namespace game
