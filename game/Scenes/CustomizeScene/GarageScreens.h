#pragma once
// Registers the garage's dressing and upgrade screens (skins, rider gear, upgrades), the two
// shortfall popups and the list tile templates with the scene manager and the resources.
void RegisterGarageScreens();
