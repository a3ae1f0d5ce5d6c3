#pragma once
// One line of the lap history: the lap's number and its time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace VOXA {

class LapHistoryBoardEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Text> lapText;
    engine::Ref<engine::Text> timeText;

    void Setup(int lap, float time);

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
