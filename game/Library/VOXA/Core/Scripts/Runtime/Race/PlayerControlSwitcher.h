#pragma once
// Hands player control to whichever racer the camera follows: on every camera target change the
// followed racer leaves the AI and gets vehicle control and the player's input; every other racer
// loses the player's input and keeps its AI rider (and the control that comes with it).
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
