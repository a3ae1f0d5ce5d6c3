#pragma once
// Spins its object about one of its own axes at a constant rate of scaled time (so it stands
// still while the game is paused): wheels on show, fans, signs.
#include "engine/core/Behaviour.h"

namespace VOXA {

enum class Axis { X = 0, Y = 1, Z = 2 };

class Rotator : public engine::Behaviour {
public:
    Axis axis = Axis::Y;
    // Degrees per second.
    float speed = 30.0f;

    void Update() override;
};

}  // namespace VOXA
