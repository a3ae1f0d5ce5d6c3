#pragma once
// The race scene's parts that every race of the game stands up the same way, whether the race
// host screen or the headless race hosts it: the race manager with its rewards, recorders,
// replay and ghost managers; the countdown sequence with its timeline; and, for a race nobody
// rides, the AI rider taking the player's bike as it starts.
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"

namespace VOXA {

class Competitor;
class RaceManager;

namespace RaceStage {

// The race manager and its companions on `object`, before any racer is spawned (each registers
// with the replay recorder as it wakes).
RaceManager& AddManagers(engine::GameObject& object);
// The countdown sequence on `object`, its timeline on a child; returns the timeline.
engine::PlayableDirector& AddCountdown(engine::GameObject& object);
// The player's racer, as it starts, handed from player input to its AI rider (which holds the
// grid lane for the first metres, as the start does for the opponents). Others: nothing.
void HandPlayerToAI(Competitor& competitor);

}  // namespace RaceStage
}  // namespace VOXA
