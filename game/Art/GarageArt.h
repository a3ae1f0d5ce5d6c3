#pragma once
// Everything the menus' garage needs from the game's art, registered once at start-up: the
// display bikes, the menu playlist ("Music/Menu", silent until the game's sounds are installed)
// and, through MenuScreens, the stage template and the menu screens.
namespace game {

void RegisterGarage();

}  // namespace game
