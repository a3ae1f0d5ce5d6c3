/*
 * Compares a label's text with the last one seen and starts or pauses a sound accordingly. Start
 * makes the audio source and takes the first text; LateUpdate stamps each change in _lastChange
 * and derives from that stamp whether the tick should run. _ticking remembers the state, so the
 * source is started or paused only when it switches.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TextChangeSoundPlayer.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotificationFormat.h"

namespace VOXA {
namespace {

constexpr float kQuietAfter = 0.1f;

}  // namespace

void TextChangeSoundPlayer::Start() {
    const engine::Text* label = text.get();
    if (label == nullptr) {
        return;
    }
    _audiosource = Helpers::AudioHelper::CreateAudioSource(sound, true, true, false, 0.5f, 1.0f,
                                                           "UI", &transform(), "");
    // Seeded so that the text present at the start doesn't count as a change.
    _lastValue = label->text();
}

void TextChangeSoundPlayer::LateUpdate() {
    const engine::Text* label = text.get();
    if (label == nullptr) {
        return;
    }
    const float now = engine::Time::unscaledTime();
    // A blank text neither counts as a change nor replaces _lastValue, so going from "5" to blank
    // and back to "5" stays silent.
    if (!RaceNotificationFormat::Blank(label->text()) && label->text() != _lastValue) {
        _lastChange = now;
        _lastValue = label->text();
    }
    // No change seen yet.
    if (_lastChange < 1.0f) {
        return;
    }
    engine::AudioSource* source = _audiosource.get();
    // A change at 12.00 s keeps the tick on in frames before 12.10 s; a further change moves that
    // limit on.
    if (now < _lastChange + kQuietAfter) {
        _activeTime += engine::Time::unscaledDeltaTime();
        if (source && !_ticking) {
            // A paused tick resumes where it stopped; the first one starts.
            source->isPlaying() ? source->UnPause() : source->Play();
        }
        _ticking = true;
    } else {
        _activeTime = 0.0f;
        if (source && _ticking) {
            source->Pause();
        }
        _ticking = false;
    }
}

void TextChangeSoundPlayer::RemapReferences(const engine::ObjectRemap& remap) {
    text = remap.Remap(text);
    _audiosource = remap.Remap(_audiosource);
}

}  // namespace VOXA
