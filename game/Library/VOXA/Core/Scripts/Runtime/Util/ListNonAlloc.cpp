/*
 * Keeps the kit logger's header out of the list template, which calls this function instead.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ListNonAlloc.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA::detail {

void LogIndexOutOfBounds() {
    Logger::LogError("Index out of bounds.");
}

}  // namespace VOXA::detail
