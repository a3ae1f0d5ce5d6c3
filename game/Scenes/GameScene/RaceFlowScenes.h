#pragma once
// The screens of the race launch: the mode selection, the track selection, the race host and the
// challenge intro popup. Install lends the game-flow service what it reaches above its own layer
// (the open race screen, the top overlay's no-internet popup); the game's service set calls it
// once at start-up. The scenes are registered with the running engine: by Install when the
// engine runs already, else by RegisterScenes once it does (the boot's scene registration).
namespace RaceFlowScenes {

void Install();
void RegisterScenes();

}  // namespace RaceFlowScenes
