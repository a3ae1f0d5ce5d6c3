#pragma once
// Shows a modal window set up in a scene: a frame after it starts, the record's actions are
// replaced by ones that raise this component's events and then set inputModeOnClose, and the
// window is shown with template modalWindowIndex.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputMode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowProperties.h"

namespace VOXA {

class ModalWindowDisplayer : public engine::Behaviour {
public:
    ModalWindowProperties properties;
    engine::UIEvent<> confirmAction;
    engine::UIEvent<> declineAction;
    int modalWindowIndex = 0;
    InputMode inputModeOnClose = InputMode::Gameplay;

    void Start() override;

private:
    engine::Routine ShowNextFrame();
};

}  // namespace VOXA
