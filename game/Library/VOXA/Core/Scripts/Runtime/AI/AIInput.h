#pragma once
// The AI rider's hands: turns the controller's target speed and target point into throttle,
// brake, steering and boost, and writes them into the racer's vehicle every physics step. While
// the recovery part reports the rider stuck, it backs the bike out instead.
#include <functional>

#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIComponent.h"

namespace VOXA {

class AIInput : public AIComponent {
public:
    void Update() override;

    // The game's bot-speed multiple in percent (100 unless the game registers its setting),
    // which scales the throttle response of every AI rider.
    static int BotSpeedMultiple();
    // None restores the default of 100.
    static void SetBotSpeedMultipleSource(std::function<int()> source);

    float ThrottleInput = 0.0f;
    float BrakeInput = 0.0f;
    float SteerInput = 0.0f;
    float BoostInput = 0.0f;

private:
    float GetBoostInput(float speed);

    float _lastBoostInputCheck = 0.0f;
};

}  // namespace VOXA
