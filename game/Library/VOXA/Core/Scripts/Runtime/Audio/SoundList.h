#pragma once
// A list of named sounds: the one-shots of the audio settings, or a music playlist. Looked up by
// exact key; a missing key is logged with the list as context.
#include <memory>
#include <string>
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct SoundList : DataAsset {
    std::vector<SoundData> sounds;

    // The clip of the first entry named key (case-sensitive), or none after a warning.
    std::shared_ptr<engine::AudioClip> GetSound(const std::string& key) const;
};

}  // namespace VOXA
