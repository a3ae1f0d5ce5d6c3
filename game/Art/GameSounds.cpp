/*
 * Loads named clips on demand into one shared bank and hands them to the mixer, the vehicle events
 * and the kit's sound lists. Install sets the folder that Clip reads from, so it has to come
 * before any lookup. The lists are filled through the same cache, so a name used twice shares one
 * clip.
 */
#include "game/Art/GameSounds.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace game {
namespace {

struct Bank {
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

Bank& TheBank() {
    static Bank bank;
    return bank;
}

std::shared_ptr<VOXA::SoundList> ListOf(const char* name, std::initializer_list<const char*> keys) {
    auto list = std::make_shared<VOXA::SoundList>();
    list->name = name;
    for (const char* key : keys) {
        list->sounds.push_back({key, GameSounds::Clip(key)});
    }
    return list;
}

}  // namespace

std::shared_ptr<engine::AudioClip> GameSounds::Clip(const std::string& name) {
    Bank& bank = TheBank();
    auto found = bank.clips.find(name);
    if (found == bank.clips.end()) {
        // The name becomes a file in the folder: "race_dq" loads race_dq.wav. Whatever Load
        // returns is stored, so a name that gave no clip is not tried again until Install clears
        // the bank.
        found =
            bank.clips.emplace(name, engine::AudioClip::Load(bank.folder / (name + ".wav"))).first;
    }
    return found->second;
}

bool GameSounds::Installed() {
    // Per engine: the bank lives on the running engine's audio system.
    return engine::Engine::Exists() &&
           engine::AudioSystem::Current().events().GetEvent(Mek::VehicleSoundBank::kEngine);
}

void GameSounds::Install(const std::filesystem::path& folder) {
    Bank& bank = TheBank();
    bank.folder = folder;
    // Names cached from an earlier folder would otherwise hide the new folder's files. Clips
    // already handed out live on through their shared pointers.
    bank.clips.clear();
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    if (!audio.FindMixer("MainMixer")) {
        audio.AddMixer(engine::AudioMixer::Standard("MainMixer"));
    }
    Mek::VehicleSoundBank::Register(audio.events(),
                                    [](const std::string& name) { return Clip(name); });

    // Without a core the mixer and vehicle events are still set up; only the kit's lists are left
    // out.
    if (VOXA::VOXACore* core = VOXA::VOXACore::Instance()) {
        VOXA::VOXAAudioSettings& settings = core->AudioSettings();
        settings.mixer = "MainMixer";
        settings.sounds =
            ListOf("Sounds", {"button_click", "button_hover", "checkpoint", "race_finish",
                              "race_dq", "show_popup", "hide_popup", "bike_change", "claim_reward",
                              "switch_scene", "switch_scene2", "switch_back", "power_up"});
        VOXA::VOXARaceSettings& race = core->RaceSettings();
        race.preRaceMusic = ListOf("PreRaceMusic", {"music_prerace"});
        race.raceMusic = ListOf("RaceMusic", {"music_race_1", "music_race_2"});
        race.postRaceMusic = ListOf("PostRaceMusic", {"music_postrace"});
    }
}

}  // namespace game
