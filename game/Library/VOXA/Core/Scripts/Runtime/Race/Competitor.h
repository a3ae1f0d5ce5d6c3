#pragma once
// A racer's race record (state, lap, checkpoints, times, position, score, finish). The entity
// finds it on its object; its bookkeeping comes with the race manager.
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace VOXA {

class Competitor : public VOXAEntityComponent {};

}  // namespace VOXA
