#pragma once
// The generated materials the sheets' bike skins and rider parts name ("Materials/Bikes/
// Bike_<bike>_Skin_<skin>", "Materials/Rider/Helmet_<n>", "Materials/Rider/Suit_<n>"), registered
// as engine resources so that the bike dressing finds them by path. Each is a lit paint named
// after the slot it fits ("..._body_Skin" for a bike body, "..._Skin" for rider gear).
namespace game {

// Registers every path once per run; later calls change nothing.
void RegisterLooksMaterials();

}  // namespace game
