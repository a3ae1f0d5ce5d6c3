#pragma once
// The overlay of one tutorial step in the tutorial popup's scene: the step's object and, for a
// lesson taught one control at a time, one object per sub-step in order.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct TutorialPrefab {
    engine::Ref<engine::GameObject> stepGO;
    bool hasSubStep = false;
    std::vector<engine::Ref<engine::GameObject>> subStepGOs;
};
