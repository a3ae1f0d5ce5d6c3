#pragma once
// The racing kit's own front-end and replay screens as this game draws them, registered as
// the templates their id assets name: the yes/no window, the replay screen
// ("VOXA/UI/ReplayScreen"), the demo hub, track and vehicle selection with the showroom, quick-race
// settings, the kit's settings, rewards and pause screens, and the player's profile card. Each is a
// screen-space canvas over the world, laid out on the 1280x720 reference like the race screens.
#include <memory>

namespace VOXA {
struct UIScreenID;
}

namespace game::KitScreens {

// The yes/no window of the UI settings' window templates.
inline constexpr const char* kModalWindow = "VOXA/UI/ModalWindow";
inline constexpr const char* kReplayScreen = "VOXA/UI/ReplayScreen";
inline constexpr const char* kDemoHubScreen = "VOXA/UI/DemoHubScreen";
inline constexpr const char* kTrackSelectScreen = "VOXA/UI/TrackSelectScreen";
inline constexpr const char* kVehicleSelectScreen = "VOXA/UI/VehicleSelectScreen";
inline constexpr const char* kRaceSettingsScreen = "VOXA/UI/RaceSettingsScreen";
inline constexpr const char* kRaceEventScreen = "VOXA/UI/RaceEventScreen";
inline constexpr const char* kSettingsScreen = "VOXA/UI/SettingsScreen";
inline constexpr const char* kRewardsScreen = "VOXA/UI/RaceRewardsScreen";
inline constexpr const char* kPauseScreen = "VOXA/UI/PauseScreen";
inline constexpr const char* kProfileScreen = "VOXA/UI/ProfileScreen";

void RegisterTemplates();

// An id asset made in code for one of the templates above, opening in the UI input mode.
std::shared_ptr<VOXA::UIScreenID> MakeID(const char* templatePath);

}  // namespace game::KitScreens
