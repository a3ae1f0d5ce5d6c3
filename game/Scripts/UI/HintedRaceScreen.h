#pragma once
// The kit's race screen as the game uses it: when it is enabled it also hands each of its
// active accelerate buttons, in order, to the idle hint (the last one is pointed at after ten
// idle seconds). The kit cannot reach the game's idle hint itself, so the game's template uses
// this screen in its place.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreen.h"

class HintedRaceScreen : public VOXA::RaceScreen {
public:
    void OnEnable() override;
};
