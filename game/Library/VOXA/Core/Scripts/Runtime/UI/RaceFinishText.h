#pragma once
// The player's own finish line: "Finished 2nd" with the result in the session's positioning
// mode, or the disqualification text. It follows the player's racer, whichever racer the
// camera shows.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace VOXA {

class Competitor;

class RaceFinishText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::string finishMessage = "Finished {0}\n{1}";
    std::string disqualifyMessage = "Disqualified";

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnCompetitorFinished(Competitor& c);
};

}  // namespace VOXA
