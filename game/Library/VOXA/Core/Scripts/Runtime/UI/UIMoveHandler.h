#pragma once
// Turns navigation moves on its object into one event per direction, and plays the UI settings'
// hover sound on every move.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace VOXA {

class UIMoveHandler : public engine::Behaviour, public engine::IMoveHandler {
public:
    engine::UIEvent<> OnMoveLeft;
    engine::UIEvent<> OnMoveRight;
    engine::UIEvent<> OnMoveUp;
    engine::UIEvent<> OnMoveDown;

    void OnMove(engine::AxisEventData& eventData) override;
};

}  // namespace VOXA
