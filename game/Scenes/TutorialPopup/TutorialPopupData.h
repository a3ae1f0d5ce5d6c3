#pragma once
// The data handed to the popup "TutorialPopup": the tutorial step it explains.
#include "game/Scripts/User/TutorialStepEnum.h"

struct TutorialPopupData {
    explicit TutorialPopupData(TutorialStepEnum tutorialStep) : step(tutorialStep) {}

    TutorialStepEnum step;
};
