#pragma once
// The look of one target score on the target-score board (bronze, silver, gold): its name, its
// picture and colour. The UI settings list them in the order of the session's target scores.
#include <string>

#include "engine/core/Json.h"
#include "engine/math/Color.h"

namespace VOXA {

struct TargetScoreIcon {
    std::string name;
    // Resource path of the picture; empty for none.
    std::string icon;
    engine::Color color = engine::Color::white;

    // The UI settings' icon at `index`; none outside the list.
    static const TargetScoreIcon* GetIcon(int index);
};

void ReadFrom(const engine::Json& json, TargetScoreIcon& icon);

}  // namespace VOXA
