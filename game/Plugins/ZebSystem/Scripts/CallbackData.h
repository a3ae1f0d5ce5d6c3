#pragma once
// A pending time-out of the loading overlay.
#include "game/Plugins/ZebSystem/Scripts/ZebTypes.h"

struct CallbackData {
    float TimeOut = 0.0f;
    NoParamCallback Callback;
};
