#pragma once
// Puts a stored level's checkpoint set back in order against its main AI route: checkpoints
// with no usable position go, the rest follow the route's driving order (each belongs to its
// nearest node), a second checkpoint on the same node goes, an empty set is laid again on every
// (n / 10)th node, the names run "CP_node_1", "CP_node_2" ... and the first is a sector, and
// every trigger is at least the editor settings' checkpoint width, split evenly when its two
// halves do not add up. Pure data.
#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAEditorSettings.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

// What was mended, one line each; empty when the set was sound (or there is no route to mend
// it against, which is said in the one line).
std::vector<std::string> RepairCheckpoints(
    LevelTemplate& level,
    const VOXA::VOXAEditorSettings& templates = VOXA::VOXAEditorSettings::Defaults());
