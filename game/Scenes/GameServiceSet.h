#pragma once
// The game's side of the racing kit's service set (VOXA::GameServices): every service that the
// game has, each an adapter over the game's own object (the message bus, the navigation manager,
// the random helper, the analytics hub, the SDK's level events, the remote values, the game-flow
// service, the player profile, the race host screen, the level builder); Install also points the AI
// riders' bot-speed multiple at the remote value and puts the game's own parts on the racing
// bikes (the rider's ragdoll switch, see TorvelBikes). The program installs it once at start-up;
// tests that want the game's own services install it too. Install also registers the race
// launch's screens (see RaceFlowScenes).
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"

class GameServiceSet {
public:
    // The set of the game's services; its objects live for the whole run.
    static VOXA::GameServices::Set Services();
    // Installs Services() into the kit.
    static void Install();
};
