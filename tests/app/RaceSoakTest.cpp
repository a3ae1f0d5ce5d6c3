// A soak run of the headless race, not part of the ordinary suite: BIKERACE_SOAK_RACES races
// on one engine, each set up, raced to every finish (every fourth restarted once and raced
// again) and torn down, and the process's resident memory compared between the end of the
// warm-up and the end. scripts/soak runs it under ASan and LSan; without the variable it is
// skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

// Resident memory in kilobytes (VmRSS of /proc/self/status), 0 when it cannot be read.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

TEST(RaceSoak, RacesRestartsAndTearDownsKeepResidentMemoryFlat) {
    const char* setting = std::getenv("BIKERACE_SOAK_RACES");
    const long races = setting != nullptr ? std::strtol(setting, nullptr, 10) : 0;
    if (races <= 0) {
        GTEST_SKIP() << "a soak run: scripts/soak sets BIKERACE_SOAK_RACES";
    }
    testing_support::KitWorld kit;
    LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
    // The test world keeps every log line in memory, which would grow with the races: the
    // race's own lines ("SetState: ...") are not what is measured.
    struct LogOff {
        LogOff() { engine::Log::SetEnabled(false); }
        ~LogOff() { engine::Log::SetEnabled(true); }
        LogOff(const LogOff&) = delete;
        LogOff& operator=(const LogOff&) = delete;
    } const logOff;
    const long warmUp = std::max(1L, races / 10);
    long warm = 0;
    std::vector<long> samples;
    for (long i = 0; i < races; ++i) {
        VOXA::HeadlessRaceOptions options;
        options.level = static_cast<int>(i % 3);  // the round test circuit and two levels
        options.laps = 1;
        options.opponents = static_cast<int>(1 + i % 7);
        options.seed = static_cast<std::uint32_t>(i + 1);
        VOXA::HeadlessRace race;
        ASSERT_TRUE(race.Begin(options)) << race.error();
        const auto finish = [&] {
            return kit.world.StepUntil([&] { return race.AllFinished(); }, 200000,
                                       VOXA::HeadlessRace::kFrameSeconds);
        };
        ASSERT_TRUE(finish()) << "race " << i;
        if (i % 4 == 0) {
            race.Restart();
            kit.world.Step(1, VOXA::HeadlessRace::kFrameSeconds);
            ASSERT_TRUE(finish()) << "race " << i << " after its restart";
        }
        race.End();
        if (i + 1 == warmUp) {
            warm = ResidentKilobytes();
        }
        if ((i + 1) % std::max(1L, races / 10) == 0) {
            samples.push_back(ResidentKilobytes());
        }
    }
    engine::Resources::Clear();
    const long end = ResidentKilobytes();
    std::cout << "soak: " << races << " races; resident memory after the warm-up " << warm
              << " kB, at the end " << end << " kB; every tenth:";
    for (const long sample : samples) {
        std::cout << ' ' << sample;
    }
    std::cout << '\n';
    // Flat: what the warm-up reached holds, give or take the allocator's slack.
    EXPECT_LE(end, warm + std::max(4L * 1024, warm / 50)) << "resident memory grew";
}

}  // namespace
