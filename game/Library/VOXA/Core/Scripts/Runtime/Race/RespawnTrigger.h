#pragma once
// A trigger volume the level lays under its track: a racer that falls into it (off the road,
// through a gap) is respawned by its own respawner. Needs a trigger collider on its object.
#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
}

namespace VOXA {

class RespawnTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace VOXA
