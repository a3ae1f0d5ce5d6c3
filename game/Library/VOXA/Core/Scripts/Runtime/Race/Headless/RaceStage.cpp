/*
 * Attaches the shared race components to an object the caller supplies and returns the part a host
 * goes on to use: the race manager or the countdown's timeline. No state is kept here. The
 * handover can be called with any racer, since it picks out the one it applies to.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/RaceStage.h"

#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceGhostManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceReplayManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"

namespace VOXA::RaceStage {

RaceManager& AddManagers(engine::GameObject& object) {
    // The reference is taken before four more components join the object, so it relies on
    // AddComponent leaving existing components where they are.
    RaceManager& manager = object.AddComponent<RaceManager>();
    object.AddComponent<RaceRewardManager>();
    object.AddComponent<RecorderManager>();
    object.AddComponent<RaceReplayManager>();
    object.AddComponent<RaceGhostManager>();
    return manager;
}

engine::PlayableDirector& AddCountdown(engine::GameObject& object) {
    engine::GameObject& timelineObject = engine::GameObject::Create("Countdown Timeline");
    timelineObject.transform().SetParent(&object.transform());
    engine::PlayableDirector& timeline = RaceCountdownSequence::AddCountdown(timelineObject);
    object.AddComponent<RaceCountdownSequence>().director = timeline;
    return timeline;
}

void HandPlayerToAI(Competitor& competitor) {
    // Both conditions must hold, so a call made before the player's racer is racing changes
    // nothing and has to be repeated once it is.
    if (!competitor.IsPlayer() || !competitor.IsRacing()) {
        return;
    }
    engine::GameObject& bike = competitor.gameObject();
    Helpers::GeneralHelper::TogglePlayerInput(bike, false);
    Helpers::RaceHelper::ToggleAIInput(bike, true);
}

}  // namespace VOXA::RaceStage
