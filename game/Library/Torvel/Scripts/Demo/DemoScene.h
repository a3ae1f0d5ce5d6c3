#pragma once
// The vehicle package's demo scene ("TorvelDemo"): a flat test ground with a waypoint loop,
// race-AI bikes riding it, a drift AI and a pursuit AI chasing the first racer, a parked bike
// and the player's walking character beside it, who can get on and ride. The demo's controller
// is there for its developer keys (restart, time scale); the character chooses the bike.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Mek {

class AIPath;
class BikeController;
class DriftAIControl;
class PursuitAIControl;
class RaceAIControl;
class SimpleCharacterController;

class DemoScene : public engine::Behaviour {
public:
    static constexpr const char* SceneName = "TorvelDemo";

    engine::Ref<AIPath> Path;
    std::vector<engine::Ref<RaceAIControl>> Racers;
    engine::Ref<DriftAIControl> Drifter;
    engine::Ref<PursuitAIControl> Pursuer;
    engine::Ref<BikeController> ParkedBike;
    engine::Ref<SimpleCharacterController> Character;

    // Registers the scene with the scene manager (once).
    static void Register();
    // Builds the demo in the active scene and returns its root component.
    static DemoScene& Build();

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace Mek
