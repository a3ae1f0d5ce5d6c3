/*
 * Shows what the race paid and animates the experience gauge up to the saved total. Open reads the
 * reward and the save, writes both texts and starts the Fill coroutine, which asks FillValue for
 * the number to show on each frame. _filling tells a later Open whether a fill is still running
 * and must be stopped first.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceRewardsScreen.h"

#include <algorithm>
#include "engine/core/Instantiate.h"

#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceRewardManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"

namespace VOXA {

void RaceRewardsScreen::Initialize() {
    UIScreen::Initialize();
    if (engine::Button* button = continueButton.get()) {
        button->onClick.AddListener([] { SceneLoadManager::LoadMainScene(); });
    }
}

// Linear and truncated to a whole number: from 1000 to 1500, 2.5 seconds gives 1250, and anything
// from 5 seconds on gives 1500.
int RaceRewardsScreen::FillValue(int oldXP, int newXP, float elapsed) {
    const float t = std::clamp(elapsed / kFillSeconds, 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(oldXP) + static_cast<float>(newXP - oldXP) * t);
}

void RaceRewardsScreen::Open() {
    UIScreen::Open();
    using Helpers::UIHelper;
    const int newXP = SaveData::Instance().playerData.xp;
    const RaceRewardManager* rewards = RaceRewardManager::Instance();
    const RaceReward* reward = rewards ? rewards->Reward() : nullptr;
    const int currency = reward ? reward->currency : 0;
    const int xp = reward ? reward->xp : 0;
    if (engine::Text* text = currencyText.get()) {
        text->SetText("+ " + UIHelper::FormatCurrencyText(static_cast<float>(currency)));
    }
    if (engine::Text* text = xpText.get()) {
        text->SetText("+ " + UIHelper::FormatPointsText(static_cast<float>(xp), false));
    }
    // Only the gauge's own routine: the fade-in the base open started keeps running.
    if (_filling) {
        StopCoroutine(_fill);
    }
    // The saved total is taken to include the reward already, so the start is found by
    // subtraction: 1500 saved with 200 earned fills from 1300.
    _fill = StartCoroutine(Fill(newXP - xp, newXP));
}

engine::Routine RaceRewardsScreen::Fill(int oldXP, int newXP) {
    _filling = true;
    float elapsed = 0.0f;
    while (true) {
        if (XPGauge* gauge = xpGauge.get()) {
            gauge->SetValue(FillValue(oldXP, newXP, elapsed));
        }
        // Tested after the gauge is set, so the last pass has already written the full total.
        if (elapsed >= kFillSeconds) {
            break;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    _filling = false;
}

void RaceRewardsScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    continueButton = remap.Remap(continueButton);
    currencyText = remap.Remap(currencyText);
    xpText = remap.Remap(xpText);
    xpGauge = remap.Remap(xpGauge);
}

}  // namespace VOXA
