#pragma once
// Shows track-specific objects (a level's start grid) only when their track is the one raced:
// on every race initialisation its objects are active exactly when the race manager's track is
// this enabler's track.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VOXA {

class Track;

class TrackObjectEnabler : public engine::Behaviour {
public:
    engine::Ref<VOXA::Track> track;
    std::vector<engine::Ref<engine::GameObject>> objects;

    // The level builder's call for each level's start grid.
    void UpdateTrack(VOXA::Track* newTrack, engine::GameObject* startGrid);

    void OnEnable() override;
    void OnDisable() override;
    void OnRaceInitialized();

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
