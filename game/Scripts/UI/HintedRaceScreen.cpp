/*
 * Runs the kit screen's own enabling first, then offers the visible accelerate buttons to the idle
 * hint; without an idle hint the screen works unhinted.
 */
#include "game/Scripts/UI/HintedRaceScreen.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/Recommend/IdleSceneRecommendUI.h"

void HintedRaceScreen::OnEnable() {
    VOXA::RaceScreen::OnEnable();
    IdleSceneRecommendUI* idle = IdleSceneRecommendUI::Instance();
    if (idle == nullptr) {
        return;
    }
    for (const engine::Ref<engine::GameObject>& button : accelerationButtons) {
        if (engine::GameObject* shown = button.get(); shown && shown->activeInHierarchy()) {
            idle->SetTarget(shown);
        }
    }
}
