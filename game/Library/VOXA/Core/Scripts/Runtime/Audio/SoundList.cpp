/*
 * Walks the entries from front to back and stops at the first match; a matched entry with no clip
 * gives null without a warning.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"

namespace VOXA {

std::shared_ptr<engine::AudioClip> SoundList::GetSound(const std::string& key) const {
    for (const SoundData& sound : sounds) {
        if (sound.name == key) {
            return sound.clip;
        }
    }
    Logger::LogWarning(*this, "The sound '" + key + "' could not be found!");
    return nullptr;
}

}  // namespace VOXA
