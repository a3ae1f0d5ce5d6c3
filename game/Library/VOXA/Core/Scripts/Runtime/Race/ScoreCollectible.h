#pragma once
// A pick-up that adds `value` points to the collecting racer's score.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCollectible.h"

namespace VOXA {

class ScoreCollectible : public RaceCollectible {
public:
    float value = 0.0f;

    void Collect(VOXAEntity& entity) override;
};

}  // namespace VOXA
