#pragma once
// The engine sound of a showcase racer whose bike is not a physical one (the route-following
// riders): the bank's engine event, its revs worked out from the racer's speed through a
// six-speed gearbox, its load from whether it speeds up. A racer with its own CarSFX is left
// to that. Reads the racer's motion only; never touches the race.
#include "engine/audio/EventEmitter.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace game {

class RacerBikeSound final : public engine::Behaviour {
public:
    // Revs for a speed in m/s (and the gear it is in, 1..6).
    static float RpmAt(float speed, int* gear = nullptr);

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::EventEmitter> engine_;
    engine::EventParameterId rpm_;
    engine::EventParameterId load_;
    engine::Vector3 lastPosition_{0.0f};
    float speed_ = 0.0f;
    float rpmValue_ = 1500.0f;
};

}  // namespace game
