#pragma once
// A pick-up that adds `value` seconds to the collecting racer's own session timer. In a race
// without per-racer timers it is consumed without effect.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCollectible.h"

namespace VOXA {

class TimeCollectible : public RaceCollectible {
public:
    float value = 0.0f;

    void Collect(VOXAEntity& entity) override;
};

}  // namespace VOXA
