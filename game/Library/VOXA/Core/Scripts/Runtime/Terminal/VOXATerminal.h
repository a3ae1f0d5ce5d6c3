#pragma once
// The kit's developer console object: gives the kit's commands to the engine's console when it
// wakes, and while the console's window (on the same object) is open the game's input is off, so
// that typed letters do not ride the bike; closing it gives back the mode it had.
#include "engine/core/Behaviour.h"

namespace VOXA {

class VOXATerminal : public engine::Behaviour {
public:
    void Awake() override;

private:
    void OnWindowOpen(bool open);
};

}  // namespace VOXA
