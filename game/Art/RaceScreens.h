#pragma once
// The kit's race screens as this game draws them, registered as the templates their id assets
// name: the pre-race screen ("VOXA/UI/PreRaceScreen": the race's title and a start button),
// the race screen ("VOXA/UI/RaceScreen": the HUD (RaceHud), the pause button, the wrong-way
// sign, the session clock and the toasts of the race, drift and music notifications), the
// post-race screen ("VOXA/UI/PostRaceScreen") and one toast ("VOXA/UI/Toast"). Each screen is
// its own screen-space canvas scaled from the 1280x720 reference by the screen's height, so
// that a phone's 2400x1080 draws it half as large again.
namespace game::RaceScreens {

inline constexpr const char* kPreRaceScreen = "VOXA/UI/PreRaceScreen";
inline constexpr const char* kRaceScreen = "VOXA/UI/RaceScreen";
inline constexpr const char* kPostRaceScreen = "VOXA/UI/PostRaceScreen";
inline constexpr const char* kToast = "VOXA/UI/Toast";
// The canvas order of the kit screens: over the world, under the navigation's popups.
inline constexpr int kSortingOrder = 10;

void RegisterTemplates();

}  // namespace game::RaceScreens
