#pragma once
// The steps of the first-run tutorial: declared with the racing kit's service interfaces, which
// hand a step to the profile and the tutorial popup.
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/TutorialStepEnum.h"
