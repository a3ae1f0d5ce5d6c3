#pragma once
// The kit's pause screen: going back from it unpauses the race and gives the rider the
// controls again.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

class PauseScreen : public UIScreen {
public:
    void Back() override;
};

}  // namespace VOXA
