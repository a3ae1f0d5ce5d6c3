/*
 * Holds one shared set of hooks for the whole program, created on first use, so Current works
 * before any Set.
 */
#include "game/Library/Torvel/Scripts/Utils/GameHooks.h"

#include <utility>

namespace Mek {

namespace {
std::shared_ptr<GameHooks>& Installed() {
    static std::shared_ptr<GameHooks> hooks = std::make_shared<GameHooks>();
    return hooks;
}
}  // namespace

GameHooks& GameHooks::Current() {
    return *Installed();
}

void GameHooks::Set(std::shared_ptr<GameHooks> hooks) {
    // The old set may be destroyed here, so a reference from Current must not be kept across a
    // Set.
    Installed() = hooks ? std::move(hooks) : std::make_shared<GameHooks>();
}

}  // namespace Mek
