#pragma once
// What the menus' garage needs from the game's art, registered once at start-up, before any
// engine runs: the display bikes and the menu playlist ("Music/Menu", silent until the game's
// sounds are installed). The screens and the stage template come with the services' start-up
// (MenuScreens).
namespace game {

void RegisterGarage();

}  // namespace game
