#pragma once
// A node of an AI route: a route node with the racing line's lateral place between its edges and
// the branch routes a rider may take from here. Branch entries are weak: a destroyed branch
// route reads empty, and empty entries are dropped when the node object is created.
#include <vector>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"

namespace VOXA {

class AIRoute;

class AINode : public RouteNode {
public:
    void Awake() override;

    // The racing line in metres right of the node's centre.
    float RacingLineOffset() const;
    void SetRacingLineOffset(float metres);

    void RemapReferences(const engine::ObjectRemap& remap) override;

    float racingLineOffset = 0.0f;  // -1 left edge, 0 centre, +1 right edge
    std::vector<engine::Ref<AIRoute>> branchRoutes;
};

}  // namespace VOXA
