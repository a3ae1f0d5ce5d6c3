#pragma once
// The navigation package's sample: a small menu that shows how the manager is used. The sample
// manager opens the configured first screen, aims at 60 frames a second and loads the menu
// "DemoMenu". DemoScenes::Register makes the sample's scenes.
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

class DemoSceneManager : public ZebSceneManager {
public:
    static constexpr const char* kMenu = "DemoMenu";

    void OnFirstSceneLoad() override;
};
