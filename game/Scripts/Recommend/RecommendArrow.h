#pragma once
// The coaching arrow every hint shows: a copy of the template "UI/RecommendArrow" made under the
// control it points at (or beside it), and the game-flow service's level every race hint reads.
// The arrow belongs to its parent's object tree; the hint keeps only a handle to it.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Recommend {

inline constexpr const char* kArrowTemplate = "UI/RecommendArrow";

// A new arrow under `parent`; empty when the template is not registered.
engine::Ref<engine::GameObject> CreateArrow(engine::Transform& parent);
// Destroys the arrow when it is still alive and empties the handle.
void DestroyArrow(engine::Ref<engine::GameObject>& arrow);

// The 0-based LevelIndex of the level being raced; none when no level is selected.
std::optional<int> SelectedLevelIndex();

}  // namespace Recommend
