#pragma once
// Hands player control to whichever racer the camera follows: on every camera target change the
// followed racer gets vehicle control and the player's input, every other racer loses both, and
// no racer is left to the AI.
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace VOXA {

class PlayerControlSwitcher : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnCameraTargetChanged(engine::Transform* target);
};

}  // namespace VOXA
