// race_table [--levels 0-8] [--seeds 1-3] [--laps 3] [--opponents 7] [--verbose]
// Plays one headless race per level and seed on the virtual clock and prints a line for each:
// riders across the line, respawns, reversals out of a stuck place and the best laps. A rider
// respawned kRespawnLoop times in a row without passing a checkpoint is caught in a respawn loop;
// respawns count up to the rider's finish.
// Exits 1 when any race leaves a rider without a finish or in a loop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Scenes/GameServiceSet.h"

namespace {

// Respawns in a row without passing a checkpoint that make a loop.
constexpr int kRespawnLoop = 3;

// Both ends are included: 0 and 8 stand for nine values.
struct Range {
    int first = 0;
    int last = 0;
};

// Reads "4" as 4 to 4 and "2-5" as 2 to 5. The second strtol moves end past the last number, so
// the final test refuses trailing text as well as a reversed range such as "5-2". The range is
// overwritten even when the result is false, so a caller must not go on with it then.
bool ParseRange(const char* text, Range& range) {
    char* end = nullptr;
    range.first = static_cast<int>(std::strtol(text, &end, 10));
    range.last = range.first;
    if (*end == '-') {
        range.last = static_cast<int>(std::strtol(end + 1, &end, 10));
    }
    return *end == '\0' && range.first <= range.last;
}

// What one rider has done so far in one race. The frame loop compares the rider's present state
// with the values kept here to notice new respawns and new stuck spells.
struct RiderTally {
    int respawns = 0;
    // Respawns in a row with no checkpoint passed between them.
    int inARow = 0;
    // The longest run seen. It is kept apart from inARow, which drops back to 1 once the rider
    // makes progress, so that an earlier loop is still known when the race ends.
    int mostInARow = 0;
    // No real count is -1, so the first respawn begins a run of 1 even for a rider who has passed
    // no checkpoint yet.
    int checkpointsAtRespawn = -1;
    int reversals = 0;
    bool stuck = false;
    // Infinity means no lap time yet; the summary leaves such riders out of its range.
    float bestLap = std::numeric_limits<float>::infinity();
    bool finished = false;
};

}  // namespace

// Reads the options, then runs the races one after another on a single engine, with a fresh tally
// for each. The frame loop fills the tally, the summary turns it into a row, and one bad race is
// enough to make the exit code 1.
int main(int argc, char** argv) {
    Range levels{0, 8};
    Range seeds{1, 3};
    int laps = 3;
    int opponents = 7;
    bool verbose = false;
    std::string trace;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Whether another argument follows to serve as the option's value. An option without its
        // value, or with a range that does not parse, matches no branch and ends in the usage
        // error with exit code 2.
        const bool value = i + 1 < argc;
        if (argument == "--levels" && value && ParseRange(argv[i + 1], levels)) {
            ++i;
        } else if (argument == "--seeds" && value && ParseRange(argv[i + 1], seeds)) {
            ++i;
        } else if (argument == "--laps" && value) {
            laps = std::atoi(argv[++i]);
        } else if (argument == "--opponents" && value) {
            opponents = std::atoi(argv[++i]);
        } else if (argument == "--trace" && value) {
            trace = argv[++i];
        } else if (argument == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "race_table: unknown or incomplete option %s\n", argv[i]);
            return 2;
        }
    }

    engine::Log::SetEnabled(false);
    engine::Engine engine;
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    // The game's services, as the program has them: the level builder makes the levels.
    GameServiceSet::Install();
    bool allGood = true;
    std::printf("level seed finished respawns reversals loops best-lap(s) min..max race(s)\n");
    for (int level = levels.first; level <= levels.last; ++level) {
        for (int seed = seeds.first; seed <= seeds.last; ++seed) {
            VOXA::HeadlessRaceOptions options;
            options.level = level;
            options.laps = laps;
            options.opponents = opponents;
            options.seed = static_cast<std::uint32_t>(seed);
            options.levelsFolder = BIKERACE_LEVELS_DIR;
            options.renderLevel = false;
            // The limit is in simulated seconds and grows with the race: 3 laps allow 2700.
            options.timeLimitSeconds = 900.0f * static_cast<float>(laps);
            VOXA::HeadlessRace race;
            if (!race.Begin(options)) {
                std::printf("%5d %4d race not set up: %s\n", level, seed, race.error().c_str());
                // The failed race counts against the exit code, but the remaining levels and seeds
                // are still played.
                allGood = false;
                continue;
            }
            std::map<std::string, RiderTally> tally;
            const int frames =
                static_cast<int>(options.timeLimitSeconds / VOXA::HeadlessRace::kFrameSeconds);
            int frame = 0;
            for (; frame < frames && !race.AllFinished(); ++frame) {
                engine.Step(VOXA::HeadlessRace::kFrameSeconds);
                for (VOXA::Competitor* racer : race.Racers()) {
                    // The tally is keyed by object name, so riders in a race need distinct names;
                    // two with the same name would share one entry.
                    RiderTally& t = tally[racer->gameObject().name()];
                    // After the finish no checkpoint counts, so respawns there are no loop
                    // (finished riders ride on while the rest finish).
                    if (const auto* respawner =
                            racer->gameObject().GetComponent<VOXA::Repositioner>();
                        respawner && respawner->Respawns() > t.respawns && !t.finished) {
                        t.respawns = respawner->Respawns();
                        const int passed = racer->TotalCheckpointsPassed;
                        // Respawns at checkpoint counts 5, 5, 5 give runs of 1, 2, 3, which is a
                        // loop. If the next comes at 6, the run is 1 again while mostInARow stays
                        // 3.
                        t.inARow = passed == t.checkpointsAtRespawn ? t.inARow + 1 : 1;
                        t.checkpointsAtRespawn = passed;
                        t.mostInARow = std::max(t.mostInARow, t.inARow);
                    }
                    if (const auto* ai = racer->gameObject().GetComponent<VOXA::AIController>()) {
                        const bool stuck = ai->RecoverController->IsStuck;
                        // Counts only the change from free to stuck, so a spell lasting many
                        // frames adds one. The states no, yes, yes, no, yes add two.
                        t.reversals += stuck && !t.stuck;
                        t.stuck = stuck;
                    }
                    t.bestLap = std::min(t.bestLap, racer->GetBestLapTime());
                    const auto* ai = racer->gameObject().GetComponent<VOXA::AIController>();
                    if (!trace.empty() && racer->gameObject().name() == trace && ai &&
                        frame % 25 == 0) {
                        // The traced rider gets a line every 25 frames, which is 0.5 s on the
                        // printed time scale of 0.02 s a frame.
                        const engine::Transform& at = racer->transform();
                        const engine::Vector3 p = at.position();
                        const engine::Vector3 e = at.eulerAngles();
                        const VOXA::AIInput& in = *ai->InputController;
                        std::printf(
                            "  t %6.2f p (%7.1f %5.1f %7.1f) rot (%5.1f %5.1f %5.1f) v %5.1f "
                            "T %6.1f thr %.2f brk %.2f st %5.2f lat %5.2f off %5.2f "
                            "cp %d stuck %d active %d control %d\n",
                            frame * 0.02f, p.x, p.y, p.z, e.x, e.y, e.z, ai->CurrentSpeed(),
                            std::min(ai->TargetSpeed, 999.0f), in.ThrottleInput, in.BrakeInput,
                            in.SteerInput, ai->GetLateralPositionFromCenter(p).x,
                            ai->TravelOffset(), racer->TotalCheckpointsPassed,
                            ai->RecoverController->IsStuck ? 1 : 0, ai->IsActive() ? 1 : 0,
                            ai->Vehicle() && ai->Vehicle()->HasControl() ? 1 : 0);
                    }
                    // Updated last, so the respawn test above sees the previous frame's value: a
                    // respawn in the very frame of the finish still counts, later ones do not.
                    t.finished = racer->IsFinished();
                }
            }
            int finished = 0, respawns = 0, reversals = 0, loops = 0;
            // These starting values give way to the first real lap time. If no rider has one, the
            // row shows an infinite minimum and a maximum of 0.
            float best = std::numeric_limits<float>::infinity(), worst = 0.0f;
            for (const auto& [name, t] : tally) {
                finished += t.finished;
                respawns += t.respawns;
                reversals += t.reversals;
                // Adds one per rider caught in a loop, however long the run became.
                loops += t.mostInARow >= kRespawnLoop;
                // Without this test a single rider with no lap would turn the maximum into
                // infinity.
                if (t.bestLap < std::numeric_limits<float>::infinity()) {
                    best = std::min(best, t.bestLap);
                    worst = std::max(worst, t.bestLap);
                }
                if (verbose) {
                    std::printf(
                        "      %-8s finished %d respawns %d (%d in a row) reversals %d best %.2f\n",
                        name.c_str(), t.finished, t.respawns, t.mostInARow, t.reversals, t.bestLap);
                }
            }
            const int racers = static_cast<int>(tally.size());
            std::printf("%5d %4d %4d/%-4d %8d %9d %5d %8.2f..%-8.2f %7.1f\n", level, seed, finished,
                        racers, respawns, reversals, loops, best, worst,
                        static_cast<float>(frame) * VOXA::HeadlessRace::kFrameSeconds);
            // Output to a pipe or file is normally held back in a buffer; flushing makes each row
            // appear as its race ends.
            std::fflush(stdout);
            // A rider still on the track when the time limit runs out leaves finished below racers
            // and fails the run. Once false, allGood stays false.
            allGood = allGood && finished == racers && loops == 0;
            race.End();
            // The engine is shared by all the races, so the ended one gets a further step before
            // the next Begin.
            engine.Step(VOXA::HeadlessRace::kFrameSeconds);
        }
    }
    return allGood ? 0 : 1;
}
