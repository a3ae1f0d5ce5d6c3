#pragma once
// The reward popup's data record, packed by the game-flow service and so kept beside it.
#include "game/Scripts/Core/RewardPopupData.h"
