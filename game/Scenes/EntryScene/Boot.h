#pragma once
// The game's start: every scene of the navigation registered (the boot's own, the game's
// screens, then stand-ins for the names still missing), and the first scene built in the active
// scene: the racing kit's persistent managers, the pointer input for the canvases, the profile's
// persistence manager, the SDK's services and the navigation manager EntryScene, which then loads
// the top overlay and the loading screen. Objects it makes are kept across scene loads.
namespace Boot {

struct Options {
    // A window: the consent dialog and the house ads are answered by the player.
    bool interactive = false;
};

// Registers the scenes the navigation opens. A scene registered under a name before this call
// keeps its builder only where the boot has no real screen of that name.
void RegisterScenes();
// Builds the first scene; the boot runs as frames pass. Returns false (and logs) when the
// navigation manager could not start.
bool Start(const Options& options);

}  // namespace Boot
