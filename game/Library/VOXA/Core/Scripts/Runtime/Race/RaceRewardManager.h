#pragma once
// Credits the player's finish to the kit's save record: the session's reward for the finishing
// place (its items unlocked, its currency and experience added), the race and win counters and
// the session's best position. A disqualified player is counted as a race but earns no win, no
// reward and no record. The game's own profile is credited by the race interface's finish hook,
// not here. A race-scene singleton.
#include <memory>
#include <optional>

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceReward.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class Competitor;
struct RaceSession;

class RaceRewardManager : public Singleton<RaceRewardManager> {
public:
    // The reward last given; none before one and after tear-down.
    const RaceReward* Reward() const { return _reward ? &*_reward : nullptr; }

    void SaveSessionRecord(const Competitor& competitor);
    void GiveRewards(int rewardIndex);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompetitorFinished(Competitor& competitor);
    void OnRaceDeInitialized();

    std::optional<RaceReward> _reward;
    std::shared_ptr<RaceSession> _session;
};

}  // namespace VOXA
