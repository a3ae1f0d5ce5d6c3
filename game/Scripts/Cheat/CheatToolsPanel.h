#pragma once
// Lays out the cheat panel: a persistent object with its own canvas over the game, the
// CheatTools component on it, the toggle button and, in the content, a field and button per
// value and the one-press cheats. The object starts hidden (CheatTools hides it as it wakes).
#include "game/Scripts/Cheat/CheatTools.h"

class CheatToolsPanel {
public:
    static constexpr int kSortingOrder = 900;  // over the game, under the console

    static CheatTools& Build();
};
