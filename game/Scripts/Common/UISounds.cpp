/*
 * Resolves a sound key and plays it in the kit's UI group. A hook that is set replaces the kit for
 * its step, and an empty key from either source ends in silence.
 */
#include "game/Scripts/Common/UISounds.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

void UISounds::PlaySound(const std::string& key) {
    if (key.empty()) {
        return;
    }
    if (Play) {
        Play(key);
    } else if (VOXA::AudioManager* audio = VOXA::AudioManager::Instance()) {
        audio->Play(key, VOXA::AudioGroup::UI);
    }
}

void UISounds::PlayButtonClick() {
    if (ButtonClickSound) {
        PlaySound(ButtonClickSound());
    } else if (const VOXA::VOXACore* core = VOXA::VOXACore::Instance()) {
        PlaySound(core->UISettings().buttonClickSound);
    }
}
