#pragma once
// A selectable that raises onClick when the player presses and releases on it (or submits it
// while selected), if it is interactable then. A submit also flashes the pressed look for the
// fade time, on real time.
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other) = default;

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    Routine FinishPressedLook();
};

}  // namespace engine
