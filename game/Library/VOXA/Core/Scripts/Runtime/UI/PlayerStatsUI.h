#pragma once
// The player's statistics panel of the kit's front end, read from the kit save record: money,
// experience, wins, races, the win percentage and the distance ridden.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileDefinitionUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/XPGauge.h"

namespace VOXA {

class PlayerStatsUI : public engine::Behaviour {
public:
    // Shows the general settings' player profile.
    ProfileDefinitionUI profileDefinitionUI;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<XPGauge> xpGauge;
    engine::Ref<engine::Text> totalWinsText;
    engine::Ref<engine::Text> totalRacesText;
    engine::Ref<engine::Text> winRatioText;
    engine::Ref<engine::Text> totalDistanceText;

    // Wins per race as a percentage text; no races count as one.
    static std::string WinRatioText(int wins, int races);

    void Start() override;
    void UpdateUI();
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
