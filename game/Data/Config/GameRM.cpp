/*
 * Loads the GameRM resource on first use and shares it afterwards; an empty load is tried again.
 */
#include "game/Data/Config/GameRM.h"

#include "engine/core/Resources.h"

namespace GameEngine::Utils::RM {

std::shared_ptr<GameRM> GameRM::Instance() {
    static std::shared_ptr<GameRM> kept;
    if (!kept) {
        kept = engine::Resources::Load<GameRM>("GameRM");
    }
    return kept;
}

}  // namespace GameEngine::Utils::RM
