/*
 * Reacts to a competitor's finish, and does nothing unless it is the player. The finish handler
 * takes hold of the current race's session first, because the record and reward steps both read it
 * from the member and do nothing while it is null. Results go straight into the save data in
 * memory, and the reward given stays readable until the race is torn down.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"

namespace VOXA {

void RaceRewardManager::OnEnable() {
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &RaceRewardManager::OnCompetitorFinished);
    VOXAEvents::OnRaceDeInitialized.AddListener(*this, &RaceRewardManager::OnRaceDeInitialized);
}

void RaceRewardManager::OnDisable() {
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this,
                                                    &RaceRewardManager::OnCompetitorFinished);
    VOXAEvents::OnRaceDeInitialized.RemoveListener(*this, &RaceRewardManager::OnRaceDeInitialized);
}

void RaceRewardManager::OnCompetitorFinished(Competitor& competitor) {
    if (!competitor.IsPlayer()) {
        return;
    }
    const RaceManager* manager = RaceManager::Instance();
    _session = manager ? manager->SharedSession() : nullptr;
    SaveSessionRecord(competitor);
    PlayerData& player = SaveData::Instance().playerData;
    // Counted before the disqualification test, so a disqualified finish still adds a race.
    ++player.totalRaces;
    // A disqualified rider can still rank first (positions by time, score, ...): it wins
    // nothing.
    if (competitor.IsDisqualified) {
        return;
    }
    // Places count from 1 and rewards from 0: first place reads entry 0.
    GiveRewards(competitor.FinalPosition - 1);
    if (competitor.FinalPosition == 1) {
        ++player.totalWins;
    }
}

void RaceRewardManager::SaveSessionRecord(const Competitor& competitor) {
    const RaceSession* session = _session.get();
    if (session == nullptr || !session->saveRecords || competitor.IsDisqualified) {
        return;
    }
    // In a target-score session a place beyond the number of targets is no record: with 3 targets,
    // place 4 is not stored.
    if (session->UseTargetScores() &&
        competitor.FinalPosition > static_cast<int>(session->targetScores.size())) {
        return;
    }
    // 0 means nothing stored yet, so the first finish is saved. After that a lower place is
    // needed: with 3 stored, 2 replaces it and 3 does not.
    const int best = session->LoadBestPosition();
    if (best == 0 || competitor.FinalPosition < best) {
        session->SaveBestPosition(competitor.FinalPosition);
    }
}

void RaceRewardManager::GiveRewards(int rewardIndex) {
    const RaceSession* session = _session.get();
    // Places without an entry pay nothing: with 3 rewards, fourth place gives index 3 and returns
    // here, leaving the previous reward in place.
    if (session == nullptr || rewardIndex < 0 ||
        rewardIndex >= static_cast<int>(session->raceRewards.size())) {
        return;
    }
    // A copy, so what Reward() points to does not depend on the session staying alive.
    _reward = session->raceRewards[static_cast<std::size_t>(rewardIndex)];
    for (const auto& item : _reward->items) {
        if (item) {
            item->Unlock();
        }
    }
    PlayerData& player = SaveData::Instance().playerData;
    player.currency += _reward->currency;
    player.xp += _reward->xp;
}

void RaceRewardManager::OnRaceDeInitialized() {
    _reward.reset();
}

}  // namespace VOXA
