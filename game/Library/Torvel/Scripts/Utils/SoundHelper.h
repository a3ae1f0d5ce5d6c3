#pragma once
// The package's sound utilities: a listener on an object, and the game bus's pitch following
// the time scale (slow motion sounds slow).
#include "engine/core/GameObject.h"

namespace Mek {

class SoundHelper {
public:
    static constexpr bool SoundSupportSplitScreen = true;
    // Adds a listener to the object when it has none.
    static void TryAddAudioListiner(engine::GameObject& go);
    // The pitch of "bus:/Game".
    static void ChangeSoundTimeScale(float timeScale);
};

}  // namespace Mek
