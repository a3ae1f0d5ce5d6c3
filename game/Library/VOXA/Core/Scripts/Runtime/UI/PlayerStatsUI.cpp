/*
 * Copies the saved player record into whichever widgets are set. Start fills the panel once, and
 * nothing here watches the save, so a later change shows only after another UpdateUI call.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PlayerStatsUI.h"

#include <algorithm>
#include "engine/core/Instantiate.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {

std::string PlayerStatsUI::WinRatioText(int wins, int races) {
    // The casts keep the division from truncating: 3 wins in 12 races give 0.25, then 25. With 0
    // races the divisor becomes 1, so 0 wins give 0 rather than a division by zero.
    const float ratio = static_cast<float>(wins) / static_cast<float>(std::max(races, 1)) * 100.0f;
    return Helpers::UIHelper::FormatPercentageText(ratio);
}

void PlayerStatsUI::Start() {
    UpdateUI();
}

void PlayerStatsUI::UpdateUI() {
    using Helpers::UIHelper;
    // Only the profile depends on the core settings; the figures below come from the save and are
    // shown without them.
    if (const VOXACore* core = VOXACore::Instance()) {
        profileDefinitionUI.UpdateUI(core->GeneralSettings().playerProfile.get());
    }
    const PlayerData& player = SaveData::Instance().playerData;
    if (engine::Text* text = currencyText.get()) {
        text->SetText(UIHelper::FormatCurrencyText(static_cast<float>(player.currency)));
    }
    if (XPGauge* gauge = xpGauge.get()) {
        gauge->SetValue(player.xp);
    }
    if (engine::Text* text = totalWinsText.get()) {
        text->SetText(std::to_string(player.totalWins));
    }
    if (engine::Text* text = totalRacesText.get()) {
        text->SetText(std::to_string(player.totalRaces));
    }
    if (engine::Text* text = winRatioText.get()) {
        text->SetText(WinRatioText(player.totalWins, player.totalRaces));
    }
    if (engine::Text* text = totalDistanceText.get()) {
        text->SetText(
            UIHelper::FormatDistanceText(static_cast<float>(player.totalDistance), false, true));
    }
}

void PlayerStatsUI::RemapReferences(const engine::ObjectRemap& remap) {
    // The profile widgets sit in a plain member struct, so the remap has to be passed on by hand.
    profileDefinitionUI.RemapReferences(remap);
    currencyText = remap.Remap(currencyText);
    xpGauge = remap.Remap(xpGauge);
    totalWinsText = remap.Remap(totalWinsText);
    totalRacesText = remap.Remap(totalRacesText);
    winRatioText = remap.Remap(winRatioText);
    totalDistanceText = remap.Remap(totalDistanceText);
}

}  // namespace VOXA
