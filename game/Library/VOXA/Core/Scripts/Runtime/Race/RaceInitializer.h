#pragma once
// A scene component that can start a race by itself from the shared selection (the game starts
// its races from its own race screen instead): when it starts it may find the track of the
// selected track in the scene and initialise the race.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class Track;
struct RaceSession;

class RaceInitializer : public engine::Behaviour {
public:
    std::shared_ptr<RaceSession> session;
    engine::Ref<VOXA::Track> track;
    bool autoFindTrack = true;
    bool autoInitialize = true;

    // The selection's session, else this component's own, with `track`.
    void Initialize();

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
