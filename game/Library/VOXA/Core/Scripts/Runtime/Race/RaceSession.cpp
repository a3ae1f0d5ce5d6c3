/*
 * Answers rule questions about a race, keeps its best position in the save data and prepares its
 * laps and opponents. Most answers combine the rule set with a null check, so they can be asked
 * before Setup() has supplied a default one. Opponents are drawn from the vehicle catalogue in
 * stages: pick the candidates by class, fall back to the full catalogue if that leaves none,
 * shuffle, then append entrants.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"

#include <algorithm>

#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {

// A time-based rule set counts as infinite even before Setup() has set its flag.
bool RaceSession::IsInfiniteLaps() const {
    return raceType &&
           (raceType->infiniteLaps || raceType->raceDurationMode == RaceDurationMode::TimeBased);
}

bool RaceSession::IsSoloSession() const {
    return raceType && raceType->maxCompetitorCount == 1;
}

// A lap-based rule set is never timed, whatever its timerMode says; the same test guards
// UseSeparateTimers().
bool RaceSession::UseGlobalTimer() const {
    return raceType && raceType->raceDurationMode != RaceDurationMode::LapBased &&
           raceType->timerMode == RaceTimerMode::Global;
}

bool RaceSession::UseSeparateTimers() const {
    return raceType && raceType->raceDurationMode != RaceDurationMode::LapBased &&
           raceType->timerMode == RaceTimerMode::PerCompetitor;
}

bool RaceSession::IsTimedSession() const {
    return UseGlobalTimer() || UseSeparateTimers();
}

bool RaceSession::UseTargetScores() const {
    return sessionType == RaceSessionType::TargetScore;
}

RacePositioningMode RaceSession::GetPositioningMode() const {
    return raceType ? raceType->positioningMode : RacePositioningMode::Distance;
}

bool RaceSession::UseGhostVehicle() const {
    return raceType && raceType->allowGhost;
}

std::shared_ptr<AIBehaviourSettings> RaceSession::GetAiDifficulty() const {
    const VOXACore* core = VOXACore::Instance();
    if (core) {
        const VOXAAISettings& ai = core->AISettings();
        // With 3 difficulties, indices 0 to 2 are accepted. Any other index, or an empty slot,
        // falls through to the default behaviour.
        if (opponentDifficulty >= 0 &&
            opponentDifficulty < static_cast<int>(ai.difficulties.size()) &&
            ai.difficulties[static_cast<std::size_t>(opponentDifficulty)]) {
            return ai.difficulties[static_cast<std::size_t>(opponentDifficulty)];
        }
        if (ai.defaultBehaviour) {
            return ai.defaultBehaviour;
        }
    }
    return AIBehaviourSettings::CreateDefault();
}

int RaceSession::LoadBestPosition() const {
    if (!saveRecords) {
        return -1;
    }
    const auto& stored = SaveData::Instance().bestSessionPosition;
    const auto found = stored.find(ID());
    return found == stored.end() ? 0 : found->second;
}

// Overwrites whatever is stored, without comparing. The caller decides whether the position is an
// improvement.
void RaceSession::SaveBestPosition(int position) const {
    if (saveRecords) {
        SaveData::Instance().bestSessionPosition[ID()] = position;
    }
}

void RaceSession::Setup() {
    if (!raceType) {
        Logger::LogWarning(
            "A race type has not been assigned to this session! Default race type will be used.");
        raceType = std::make_shared<RaceType>();
    }
    if (raceType->raceDurationMode == RaceDurationMode::TimeBased) {
        raceType->infiniteLaps = true;
    }
    // Runs after the time-based flag is set, so a time-based session keeps its lapCount. Otherwise
    // the count is only ever raised: 1 lap with minLaps 3 becomes 3, while 5 stays 5.
    if (!IsInfiniteLaps()) {
        lapCount = std::max(lapCount, raceType->minLaps);
    }
}

namespace {

std::vector<std::shared_ptr<VehicleDefinition>> OfClass(
    const std::vector<std::shared_ptr<VehicleDefinition>>& catalogue, const VehicleClass* wanted) {
    std::vector<std::shared_ptr<VehicleDefinition>> matching;
    for (const auto& vehicle : catalogue) {
        // Classes are compared by address, so two separate class objects with equal contents do
        // not match.
        if (vehicle && vehicle->vehicleClass.get() == wanted) {
            matching.push_back(vehicle);
        }
    }
    return matching;
}

}  // namespace

// Appends to the entrants already there, so a second call with auto-population on adds a second
// batch. The solo rule comes first and applies even with auto-population off.
void RaceSession::PopulateOpponents(engine::Random& random) {
    if (IsSoloSession()) {
        std::erase_if(entrants, [](const RaceEntrant& entrant) { return !entrant.isPlayer; });
        return;
    }
    if (!autoPopulateOpponents) {
        return;
    }
    const VOXACore* core = VOXACore::Instance();
    std::vector<std::shared_ptr<VehicleDefinition>> catalogue;
    if (core) {
        catalogue = core->ContentSettings().vehicles;
    }
    // The catalogue may still hold empty slots if it was changed after loading.
    Extensions::ListExtensions::RemoveNullElements(catalogue);
    if (catalogue.empty()) {
        Logger::Log("Cannot auto populate opponents because no vehicles found!");
        return;
    }

    std::vector<std::shared_ptr<VehicleDefinition>> candidates = catalogue;
    // Selected without a class matches neither branch and keeps the full catalogue as candidates.
    if (opponentClass == OpponentClassOptions::Selected && opponentVehicleClass) {
        candidates = OfClass(catalogue, opponentVehicleClass.get());
    } else if (opponentClass == OpponentClassOptions::SameAsPlayer) {
        const auto player =
            std::find_if(entrants.begin(), entrants.end(),
                         [](const RaceEntrant& entrant) { return entrant.isPlayer; });
        // The player's class is reached through the prefab's VehicleDefiner. If a link in that
        // chain is missing, the candidates stay the full catalogue.
        if (player != entrants.end()) {
            const engine::GameObject* prefab = player->prefab.Get();
            const VehicleDefiner* definer =
                prefab ? prefab->GetComponent<VehicleDefiner>() : nullptr;
            if (definer && definer->definition && definer->definition->vehicleClass) {
                candidates = OfClass(catalogue, definer->definition->vehicleClass.get());
            }
        }
    }
    if (candidates.empty()) {
        Logger::LogWarning(
            "No vehicles were found in the class! Oponents will be populated from all vehicle "
            "classes.");
        // The catalogue is known to hold at least one vehicle here, so the modulo below never
        // divides by zero.
        candidates = catalogue;
    }

    Extensions::ListExtensions::Shuffle(candidates, random);
    // Wraps round when there are more opponents than candidates: 5 opponents from 3 candidates
    // take 0, 1, 2, 0, 1.
    for (int i = 0; i < opponentCount; ++i) {
        const VehicleDefinition& candidate =
            *candidates[static_cast<std::size_t>(i) % candidates.size()];
        // A vehicle without prefab still uses up its turn, so fewer than opponentCount opponents
        // may be added.
        if (!candidate.prefab) {
            continue;
        }
        RaceEntrant opponent;
        opponent.prefab = candidate.prefab;
        opponent.colorSelectMode = ColorSelectionMode::Random;
        opponent.isPlayer = false;
        opponent.color = engine::Color::white;
        entrants.push_back(std::move(opponent));
    }
}

}  // namespace VOXA
