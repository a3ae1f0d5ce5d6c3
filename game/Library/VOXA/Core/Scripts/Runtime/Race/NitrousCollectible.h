#pragma once
// A pick-up that refills nitrous by `regenValue`, on the kit's own wheel-collider vehicle only.
// The game's bikes are no such vehicles and have no such part yet, so on them the pick-up is
// consumed (once, with its sound) without a refill.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCollectible.h"

namespace VOXA {

class NitrousCollectible : public RaceCollectible {
public:
    float regenValue = 0.0f;

    void Collect(VOXAEntity& entity) override;
};

}  // namespace VOXA
