#pragma once
// A racer's slipstream: riding close behind a fast vehicle pulls the racer along. Each physics
// step it sweeps the racer's box ahead for a body of the settings' layers; when both are fast
// enough it adds a forward acceleration in proportion to the throttle (independent of mass).
// The spawner puts one on every racer, player and AI alike. Needs the racer's rigid body and
// vehicle on its own object; without either, or without settings, it does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Rigidbody;
}

namespace VOXA {

class IVehicle;
struct SlipstreamSettings;

class Slipstream : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    // The pull acted in the last physics step.
    bool IsActive() const { return _active; }
    engine::Vector3 Size() const { return _size; }

    // The pull for one step (no settings or switched off: nothing). Public for the tests.
    void Pull(const SlipstreamSettings& settings);

private:
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<IVehicle> _vehicle;
    engine::Vector3 _size{};
    engine::Vector3 _center{};
    bool _active = false;
    bool _started = false;
};

}  // namespace VOXA
