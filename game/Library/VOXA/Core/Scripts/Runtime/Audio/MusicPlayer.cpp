/*
 * Passes its playlist and flags to the shared music manager once, at Start; without a manager it
 * does nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicPlayer.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"

namespace VOXA {

void MusicPlayer::Start() {
    if (MusicManager* music = MusicManager::Instance()) {
        music->UpdatePlaylist(playlist.get(), shuffle, playOnAwake, repeat);
    }
}

}  // namespace VOXA
