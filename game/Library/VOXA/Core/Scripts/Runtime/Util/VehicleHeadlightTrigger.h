#pragma once
// A trigger volume that switches the headlights of every vehicle passing through it on or off,
// placed at tunnel entrances (on) and exits (off).
#include "engine/core/Behaviour.h"

namespace VOXA {

class VehicleHeadlightTrigger : public engine::Behaviour {
public:
    bool on = true;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace VOXA
