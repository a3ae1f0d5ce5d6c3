/*
 * Listens for race state changes while enabled and turns each into a call on the music manager.
 * The order of states matters: the countdown or rolling start loads the race playlist, and Racing
 * only steps on within whatever is loaded.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/RaceMusicManager.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void RaceMusicManager::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceMusicManager::OnRaceStateChanged);
}

// Must mirror OnEnable, so that a disabled object gets no more calls.
void RaceMusicManager::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &RaceMusicManager::OnRaceStateChanged);
}

void RaceMusicManager::OnRaceStateChanged(RaceState state) {
    MusicManager* music = MusicManager::Instance();
    const VOXACore* core = VOXACore::Instance();
    if (!music || !core) {
        return;
    }
    const VOXARaceSettings& settings = core->RaceSettings();
    switch (state) {
        case RaceState::PreRace:
            music->UpdatePlaylist(settings.preRaceMusic.get(), true, true, true);
            break;
        case RaceState::Countdown:
        case RaceState::RollingStart:
            // Loaded silently: the first race track starts with Racing.
            music->UpdatePlaylist(settings.raceMusic.get(), true, false, true);
            break;
        case RaceState::Racing:
            // The load left the track index at -1, so this starts track 0 of the shuffled list.
            // Entering Racing again without a reload moves on to the next track.
            music->PlayNext();
            break;
        case RaceState::PostRace:
            music->UpdatePlaylist(settings.postRaceMusic.get(), true, true, true);
            break;
    }
}

}  // namespace VOXA
