#pragma once
// The short "ads break" popup that announces an interstitial: the game-flow service opens it and
// shows the ad when it is deactivated. It closes itself by name when its scene ends the break.
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class AdsBreakPopup final : public ZebController {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnClose();
};

// The break's content in the popup's scene: after `seconds` of real time it ends the break.
class AdsBreakCountdown final : public engine::Behaviour {
public:
    float seconds = 1.5f;
    void OnEnable() override;
    void Update() override;

private:
    float left_ = 0.0f;
    bool closed_ = false;
};

// Registers the popup's scene "AdsBreakPopup" with the scene manager.
void RegisterAdsBreakPopupScene();
