#pragma once
// In the race scene: switches the music manager's playlist with the race state (the pre-race,
// race and post-race playlists of the race settings). Without a music manager it does nothing.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class RaceMusicManager : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRaceStateChanged(RaceState state);
};

}  // namespace VOXA
