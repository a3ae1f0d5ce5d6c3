#pragma once
// A race-board layout: which columns the board shows for a kind of race. The UI settings list
// them and name a default; the columns themselves come with the race board.
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct RaceBoardLayout : DataAsset {};

}  // namespace VOXA
