// The game's sound content in the showcase race, on the null device: every key the kit and the
// screens ask for has a baked clip, the racers' engines sound and rev with their speed, the
// music follows the race, and without the sounds installed the race is silent.
#include "game/Art/GameSounds.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "game/Art/ShowcaseRace.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/SoundList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/InitializationLoader.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

class GameSoundsTest : public ::testing::Test {
protected:
    GameSoundsTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    ~GameSoundsTest() override { engine::Resources::Clear(); }
    game::ShowcaseRace& Build() {
        game::ShowcaseOptions options;
        options.level = 1;
        options.opponents = 3;
        return game::ShowcaseRace::Build(options);
    }

    testing_support::KitWorld kit_;
};

TEST_F(GameSoundsTest, EveryRequestedKeyHasABakedClip) {
    game::GameSounds::Install(BIKERACE_SOUNDS_DIR);
    const VOXA::VOXACore& core = *VOXA::VOXACore::Instance();
    ASSERT_NE(core.AudioSettings().sounds, nullptr);
    EXPECT_EQ(core.AudioSettings().sounds->sounds.size(), 13u);
    for (const auto& sound : core.AudioSettings().sounds->sounds) {
        EXPECT_NE(sound.clip, nullptr) << sound.name;
    }
    for (const auto* list :
         {core.RaceSettings().preRaceMusic.get(), core.RaceSettings().raceMusic.get(),
          core.RaceSettings().postRaceMusic.get()}) {
        ASSERT_NE(list, nullptr);
        for (const auto& track : list->sounds) {
            ASSERT_NE(track.clip, nullptr) << track.name;
            EXPECT_GT(track.clip->length(), 10.0f) << track.name;
        }
    }
    EXPECT_EQ(game::GameSounds::Clip("no_such_sound"), nullptr);
}

TEST_F(GameSoundsTest, TheShowcaseRaceIsHeard) {
    // As the program starts: the sounds, then the start-up's persistent audio and music managers.
    game::GameSounds::Install(BIKERACE_SOUNDS_DIR);
    VOXA::InitializationLoader::Execute();
    std::vector<std::string> music;
    VOXA::VOXAEvents::OnMusicPlay.AddListener(
        this, [&](VOXA::SoundData& track) { music.push_back(track.name); });
    game::ShowcaseRace& show = Build();
    kit_.world.StepUntil([&] { return show.followedRacer() && show.followedRacer()->IsRacing(); });
    kit_.world.Step(240);
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front(), "music_prerace");
    EXPECT_TRUE(music.back().starts_with("music_race_")) << music.back();
    EXPECT_TRUE(VOXA::MusicManager::Instance()->_isPlaying);
    // Every racer is a physical bike with the vehicle package's own sound.
    const auto engines = engine::FindObjectsOfType<Mek::VehicleSFX>();
    EXPECT_EQ(engines.size(), static_cast<std::size_t>(show.racerCount()));
    const auto& writes = engine::AudioSystem::Current().events().lastWrites();
    ASSERT_TRUE(writes.count("event:/Vehicle/Engine"));
    EXPECT_GT(writes.at("event:/Vehicle/Engine").at("RPM"), 3000.0f);
    EXPECT_GT(engine::AudioSystem::Current().activeVoices(), show.racerCount());
}

TEST_F(GameSoundsTest, WithoutTheSoundsTheRaceIsSilent) {
    game::ShowcaseRace& show = Build();
    kit_.world.Step(120);
    EXPECT_EQ(engine::AudioSystem::Current().activeVoices(), 0);
    (void)show;
}

}  // namespace
