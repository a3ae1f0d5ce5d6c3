#pragma once
// The kit's end-of-race rewards screen: the money and experience the race paid, and the
// experience gauge filling from the total before the race to the total after it over five
// seconds of game time. Every open restarts the fill; continue goes to the kit's main scene.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/XPGauge.h"

namespace VOXA {

class RaceRewardsScreen : public UIScreen {
public:
    static constexpr float kFillSeconds = 5.0f;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> currencyText;
    engine::Ref<engine::Text> xpText;
    engine::Ref<XPGauge> xpGauge;

    void Initialize() override;
    void Open() override;
    // The XP shown after `elapsed` seconds of a fill from oldXP to newXP.
    static int FillValue(int oldXP, int newXP, float elapsed);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Routine Fill(int oldXP, int newXP);

    engine::Coroutine _fill;
    bool _filling = false;
};

}  // namespace VOXA
