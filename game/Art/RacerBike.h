#pragma once
// A generated bike and rider on a racer of the race core. The racer's entity moves on the
// physics steps (50 a second) and turns at its route's nodes; the bike, a child of the entity,
// is drawn between the entity's last two steps so that a 60 fps picture does not judder, turns
// to the entity's heading smoothly, leans into bends as the speed and the rate of turn ask,
// steers, tucks on the straights and rolls its wheels by the distance it covers. A jump of the
// entity (placed back on the grid) is followed at once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/Art/BikeLivery.h"

namespace game {

class BikeRig;

class RacerBike final : public engine::Behaviour {
public:
    // A bike of the livery under racer, on the racer's place.
    static RacerBike& Attach(engine::GameObject& racer, const BikeLivery& livery);
    // The bike put on racer, if any.
    static RacerBike* Of(const engine::GameObject& racer);

    void Start() override;
    void Update() override;

    // As drawn: metres a second, and degrees of lean (positive to the right).
    float speed() const { return speed_; }

private:
    void Sample(bool snap);

    engine::Ref<BikeRig> rig_;
    // The entity's pose at the last two physics steps this bike saw, and their times.
    engine::Vector3 previousPosition_{0.0f}, currentPosition_{0.0f};
    engine::Quaternion previousRotation_ = engine::Quat::Identity;
    engine::Quaternion currentRotation_ = engine::Quat::Identity;
    float previousTime_ = 0.0f;
    float currentTime_ = -1.0f;
    // What is drawn.
    engine::Vector3 drawnPosition_{0.0f};
    engine::Quaternion heading_ = engine::Quat::Identity;
    float speed_ = 0.0f;
    float lean_ = 0.0f;
    bool placed_ = false;
};

}  // namespace game
