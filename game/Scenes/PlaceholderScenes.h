#pragma once
// Minimal scenes for the screens and popups whose own scenes are not built yet, so that the
// navigation can be driven end to end: a root named as the screen with a ZebRoot, and an empty
// controller under it. A screen that registers its real scene keeps it (registered before or
// after this call).
#include <string_view>

#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

// The controller of a stand-in screen: does nothing.
class PlaceholderSceneController : public ZebController {};

// The name of the persistent top overlay, loaded as the navigation's menu.
inline constexpr std::string_view kTopSceneName = "TopScene";

// Registers a stand-in for every screen name (and the top overlay) that has no scene yet.
void RegisterPlaceholderScenes();
// The builder of one stand-in scene.
void BuildPlaceholderScene(std::string_view sceneName);
