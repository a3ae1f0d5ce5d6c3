#pragma once
// The kit's developer console object: gives the kit's commands to the engine's console when it
// wakes. It sits on the persistent console template beside the console's window.
#include "engine/core/Behaviour.h"

namespace VOXA {

class VOXATerminal : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace VOXA
