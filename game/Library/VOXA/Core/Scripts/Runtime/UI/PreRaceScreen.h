#pragma once
// The kit screen shown while the race waits for its start; its start button starts the race.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceScreenBase.h"

namespace VOXA {

class PreRaceScreen : public RaceScreenBase {
public:
    engine::Ref<engine::Button> startRaceButton;

    void Initialize() override;
    void OnCompetitorFinished(Competitor&) override {}
    void OnRaceRestart() override {}
    void OnWrongwayStart(Competitor&) override {}
    void OnWrongwayStop(Competitor&) override {}
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
