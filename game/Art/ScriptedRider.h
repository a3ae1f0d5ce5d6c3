#pragma once
// Rides a generated bike round a centre line on a scripted path, so that a scene moves before
// there is any vehicle physics: waits on the grid until the start, then holds a speed the
// bends allow (v = sqrt(grip / curvature) looking ahead), drifts across the road through
// bends, leans as the speed and curvature ask, steers and rolls the wheels, and keeps off the
// rider in front. Not a physical model; same steps, same paths.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Art/CentreLine.h"

namespace game {

class BikeRig;

class ScriptedRider final : public engine::Behaviour {
public:
    struct Settings {
        float topSpeed = 52.0f;     // m/s
        float acceleration = 7.0f;  // m/s^2
        float braking = 10.0f;      // m/s^2
        float grip = 11.0f;         // lateral m/s^2 in bends
        float startTime = 2.0f;     // seconds of game time before the start
        float lateral = 0.0f;       // offset from the centre line on the grid, metres
        std::uint64_t seed = 1;     // this rider's own wandering across the road
    };

    void Configure(std::shared_ptr<const CentreLine> line, float startDistance,
                   const Settings& settings);

    void Start() override;
    void Update() override;

    float distance() const { return distance_; }
    float travelled() const { return travelled_; }
    // Metres from the start line, counting the grid slot behind it as negative: the order of
    // the race.
    float progress() const { return startDistance_ + travelled_; }
    float speed() const { return speed_; }
    float lateral() const { return lateral_; }
    float lean() const { return lean_; }
    int lap() const;
    bool started() const { return started_; }
    const Settings& settings() const { return settings_; }

private:
    void Place();
    float TargetLateral(const CentreLineSample& here) const;

    std::shared_ptr<const CentreLine> line_;
    Settings settings_;
    float distance_ = 0.0f;
    float startDistance_ = 0.0f;
    float travelled_ = 0.0f;
    float speed_ = 0.0f;
    float lateral_ = 0.0f;
    float lean_ = 0.0f;
    float wander_ = 0.0f;
    bool started_ = false;
    engine::Ref<BikeRig> rig_;
};

}  // namespace game
