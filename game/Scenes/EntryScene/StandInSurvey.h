#pragma once
// The survey screen "SurveyScene" as it stands until the game's own survey is registered: the
// loading screen opens it on a first launch of the day, and it moves straight on to the home
// screen, as the survey does once it has been answered or its time is up. A real SurveyScene
// registered before the boot's scenes, or at any time after them, takes its place.
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class StandInSurvey final : public ZebController {
public:
    void OnShow() override;

    static void BuildScene();
    // Registers BuildScene under "SurveyScene" unless a survey screen is registered already.
    static void RegisterScene();
};
