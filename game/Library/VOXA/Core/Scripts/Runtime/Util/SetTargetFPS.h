#pragma once
// Sets the application's target frame rate when it is created (-1: the platform's default).
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"

namespace VOXA {

class SetTargetFPS : public engine::Behaviour {
public:
    int target = -1;

    void Awake() override { engine::Application::SetTargetFrameRate(target); }
};

}  // namespace VOXA
