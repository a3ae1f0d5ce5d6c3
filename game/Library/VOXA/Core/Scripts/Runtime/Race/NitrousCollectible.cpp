#include "game/Library/VOXA/Core/Scripts/Runtime/Race/NitrousCollectible.h"

namespace VOXA {

void NitrousCollectible::Collect(VOXAEntity& /*entity*/) {
    // The kit's own vehicle controller, the one this refills, is not part of the game.
}

}  // namespace VOXA
