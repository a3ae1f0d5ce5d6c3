#pragma once
// The AI riders' settings: common tuning, the default behaviour, opponents' profiles, the
// difficulty list (indexed by a session's opponentDifficulty) and per-race-state behaviours.
#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct AICommonSettings;
struct AIBehaviourSettings;
struct ProfileDefinition;
struct RaceStateAIBehaviourComposite;

struct VOXAAISettings : DataAsset {
    std::shared_ptr<AICommonSettings> commonSettings;
    std::shared_ptr<AIBehaviourSettings> defaultBehaviour;
    std::vector<std::shared_ptr<ProfileDefinition>> opponentProfiles;
    std::vector<std::shared_ptr<AIBehaviourSettings>> difficulties;
    std::vector<std::shared_ptr<RaceStateAIBehaviourComposite>> raceStateBehaviours;
};

void ReadFrom(const engine::Json& json, VOXAAISettings& settings);

}  // namespace VOXA
