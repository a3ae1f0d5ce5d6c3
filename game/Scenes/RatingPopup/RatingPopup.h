#pragma once
// "RatingPopup": asks the player to rate the game; its rate button opens the game's store page
// (a setting that remote configuration can replace, StoreLink).
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class RatingPopup final : public ZebController {
public:
    void OnClose();
    void OnRate();

    void OnEnable() override;
    void OnDisable() override;

    static void BuildScene();
    static void RegisterScene();
};
