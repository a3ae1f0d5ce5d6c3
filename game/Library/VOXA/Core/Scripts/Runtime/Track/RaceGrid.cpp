/*
 * Lists a grid's slots by walking the hierarchy below it recursively.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/RaceGrid.h"

namespace VOXA {
namespace {

void Collect(const engine::Transform& parent, std::vector<engine::Transform*>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        // A child goes in before its own children: A with a child A1, followed by B, gives A, A1,
        // B.
        out.push_back(&child);
        Collect(child, out);
    }
}

}  // namespace

std::vector<engine::Transform*> RaceGrid::GetPositions() const {
    std::vector<engine::Transform*> positions;
    Collect(transform(), positions);
    return positions;
}

}  // namespace VOXA
