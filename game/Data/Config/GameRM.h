#pragma once
// A data asset with the bike-sequence flag, loaded from the resource "GameRM" on first use.
// Nothing reads it: the garage's bike sequence follows a remote value instead.
#include <memory>

namespace GameEngine::Utils::RM {

class GameRM {
public:
    bool bikeUnlockSequence = true;

    // The asset registered at "GameRM", kept once found; none when nothing is registered.
    static std::shared_ptr<GameRM> Instance();
};

}  // namespace GameEngine::Utils::RM
