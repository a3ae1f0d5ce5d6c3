#pragma once
// The AI rider's way out: notices a rider that gives throttle but makes no headway, has it back
// out for a while, and after repeated failures close together respawns it.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIComponent.h"

namespace VOXA {

class AIRecovery : public AIComponent {
public:
    // Seconds after the last reverse attempt after which the attempts are forgotten.
    static constexpr float kAttemptMemory = 10.0f;

    void Update() override;

    // The rider is backing out.
    bool IsStuck = false;
    int ReverseAttempts() const { return _reverseAttempts; }

private:
    float _stuckTimer = 0.0f;
    float _reverseTimer = 0.0f;
    float _lastReverseAttemptTime = 0.0f;
    int _reverseAttempts = 0;
};

}  // namespace VOXA
