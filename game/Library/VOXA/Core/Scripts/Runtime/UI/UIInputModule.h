#pragma once
// The UI input module's settings that the kit changes at run time. The engine's event system
// has no per-device pointer handling yet, so the kit keeps the choice here for the input layer
// to read; storing it changes nothing else.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIPointerBehaviour.h"

namespace VOXA {

struct UIInputModule {
    UIPointerBehaviour pointerBehavior = UIPointerBehaviour::SingleMouseOrPenButMultiTouchAndTrack;
};

}  // namespace VOXA
