/*
 * Listens for the music event while enabled and forwards the track's name to the notification
 * display, if one is set.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MusicNotification.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"

namespace VOXA {

void MusicNotification::OnEnable() {
    VOXAEvents::OnMusicPlay.AddListener(*this, &MusicNotification::OnMusicPlay);
}

void MusicNotification::OnDisable() {
    // Matches the AddListener in OnEnable, so enabling the component again does not lead to two
    // toasts per track.
    VOXAEvents::OnMusicPlay.RemoveListener(*this, &MusicNotification::OnMusicPlay);
}

void MusicNotification::OnMusicPlay(SoundData& track) {
    if (NotificationDisplay* shown = display.get()) {
        // Only the message is given; the record's other fields keep their defaults.
        shown->Show({.message = track.name});
    }
}

void MusicNotification::RemapReferences(const engine::ObjectRemap& remap) {
    display = remap.Remap(display);
}

}  // namespace VOXA
