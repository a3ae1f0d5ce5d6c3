#pragma once
// A race-board row of a racer's drift points, filled by the board's text formats.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace VOXA {

class DriftUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> totalPointsText;

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
