#pragma once
// The window's camera controls, read straight from the engine's keyboard and gamepad until the
// kit's input manager raises its camera events: C or the gamepad's Select cycles the
// perspective, - and = step to the previous and next racer, B (held) looks back. Each key
// calls the camera manager's control of the same name, as the input manager's events will.
#include "engine/core/Behaviour.h"

namespace game {

class RaceCameraKeys final : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace game
