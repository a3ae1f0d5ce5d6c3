#pragma once
// The game's navigation manager, in the first scene: on the navigation's first scene load it
// fixes the device and engine settings for the run (screen always on, 60 frames a second without
// vertical sync, the engine's logger off, quality level 0) and requests the first screens once:
// the persistent top overlay "TopScene" as the menu, then the loading screen "LoadDataScene".
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

class EntryScene final : public ZebSceneManager {
public:
    static constexpr int kTargetFrameRate = 60;

    bool isInitGame = false;

    void OnFirstSceneLoad() override;
    // Requests the first screens; nothing after its first run.
    void InitGame();
    void OnApplicationQuit() override;
};
