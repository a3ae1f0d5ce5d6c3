#pragma once
// The kit's audio settings: the mixer, the named sound list and the music cross-fade time.
#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct SoundList;

struct VOXAAudioSettings : DataAsset {
    // The mixer's resource name; empty when none is assigned.
    std::string mixer;
    std::shared_ptr<SoundList> sounds;
    float musicFadeDuration = 1.0f;
};

void ReadFrom(const engine::Json& json, VOXAAudioSettings& settings);

}  // namespace VOXA
