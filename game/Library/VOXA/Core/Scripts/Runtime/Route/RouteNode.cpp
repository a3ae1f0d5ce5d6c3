/*
 * Splits a node's combined width evenly between its two sides, 20 into 10 and 10, unless
 * combineWidth is off, and redirects its route links through an object remap.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

namespace VOXA {

void RouteNode::ApplyCombinedWidth() {
    if (combineWidth) {
        leftWidth = combinedWidth * 0.5f;
        rightWidth = combinedWidth * 0.5f;
    }
}

void RouteNode::RemapReferences(const engine::ObjectRemap& remap) {
    route = remap.Remap(route);
    nextNode = remap.Remap(nextNode);
    previousNode = remap.Remap(previousNode);
}

}  // namespace VOXA
