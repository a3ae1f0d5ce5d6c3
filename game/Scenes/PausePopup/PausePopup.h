#pragma once
// The race's pause menu "PausePopup", opened by the race screen's pause button once the race is
// paused: continue, restart from the grid, or leave for the home screen after an interstitial.
// While it shows the kit's input is in its interface mode and the MREC ad is up.
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class PausePopup : public ZebController {
public:
    static constexpr const char* kSceneName = "PausePopup";

    void OnEnable() override;
    void OnDisable() override;
    void OnContinue();
    void OnRestart();
    void OnHome();

    // The step at the end of the home path's loading bar.
    static void GoHomeAndUnpause();

    static void BuildScene();
    static void RegisterScene();

private:
    bool _isLeaving = false;
};
