#pragma once
// The countdown timeline's second signal: the start. It starts every racer.
#include "engine/core/Behaviour.h"

namespace VOXA {

class RaceStartSignal : public engine::Behaviour {
public:
    void Trigger();
};

}  // namespace VOXA
