/*
 * Turns a move event from the UI's navigation into one of four direction events, then plays the
 * hover sound from the UI settings.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIMoveHandler.h"

#include "engine/ui/EventData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

void UIMoveHandler::OnMove(engine::AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case engine::MoveDirection::Left:
            OnMoveLeft.Invoke();
            break;
        case engine::MoveDirection::Right:
            OnMoveRight.Invoke();
            break;
        case engine::MoveDirection::Up:
            OnMoveUp.Invoke();
            break;
        case engine::MoveDirection::Down:
            OnMoveDown.Invoke();
            break;
        case engine::MoveDirection::None:
            break;
    }
    // Runs after the direction's listeners, and for None too, which raises no event. Without an
    // AudioManager or a VOXACore instance the move is still reported, just silently.
    if (AudioManager* audio = AudioManager::Instance()) {
        if (const VOXACore* core = VOXACore::Instance()) {
            audio->Play(core->UISettings().buttonHoverSound, AudioGroup::UI);
        }
    }
}

}  // namespace VOXA
