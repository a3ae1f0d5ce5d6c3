#pragma once
// On the player's racer when the session races a ghost: a frame after the racer starts, it has
// the ghost recorder make the ghost from the template of the racer's vehicle definition (or from
// the racer itself when it is no vehicle). Nothing without a recorder manager.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace VOXA {

class RecordableGhostObject : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine CreateGhost();
};

}  // namespace VOXA
