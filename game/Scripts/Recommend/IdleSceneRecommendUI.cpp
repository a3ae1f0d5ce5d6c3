/*
 * Counts idle time for one target and puts an arrow on it when the limit is passed. Update does
 * the counting and calls ShowRecommend; a click reaches HideRecommend through the input event,
 * which restarts the count and removes the arrow.
 */
#include "game/Scripts/Recommend/IdleSceneRecommendUI.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Scripts/Recommend/RecommendArrow.h"

void IdleSceneRecommendUI::OnEnable() {
    VOXA::InputManager::OnClickEvent.AddListener(*this, &IdleSceneRecommendUI::HideRecommend);
}

void IdleSceneRecommendUI::OnDisable() {
    VOXA::InputManager::OnClickEvent.RemoveListener(*this, &IdleSceneRecommendUI::HideRecommend);
}

void IdleSceneRecommendUI::OnDestroy() {
    Recommend::DestroyArrow(recommendArrow);
}

void IdleSceneRecommendUI::Update() {
    // The count rests while an arrow is up or there is no target.
    if (recommendArrow || !targetObject) {
        return;
    }
    // Scaled time: the count stands still while the game is paused.
    idleTime += engine::Time::deltaTime();
    if (idleTime > idleTimeToRecommend) {
        ShowRecommend();
    }
}

void IdleSceneRecommendUI::SetTarget(engine::GameObject* target) {
    // Setting the same target again keeps the count, so a screen may repeat the call without
    // putting the hint off.
    if (target == targetObject.get()) {
        return;
    }
    targetObject = target;
    idleTime = 0.0f;
}

void IdleSceneRecommendUI::ShowRecommend() {
    idleTime = 0.0f;
    engine::GameObject* target = targetObject.get();
    if (target == nullptr) {
        return;
    }
    if (!target->activeInHierarchy()) {
        // A hidden control gets no arrow; the hint waits for the next SetTarget.
        targetObject = nullptr;
        return;
    }
    showRecommend = true;
    if (!recommendArrow) {
        recommendArrow = Recommend::CreateArrow(target->transform());
    }
}

void IdleSceneRecommendUI::HideRecommend() {
    idleTime = 0.0f;
    // The target is kept, so the hint returns after another full idle time.
    if (recommendArrow) {
        showRecommend = false;
        Recommend::DestroyArrow(recommendArrow);
    }
}

void IdleSceneRecommendUI::RemapReferences(const engine::ObjectRemap& remap) {
    targetObject = remap.Remap(targetObject);
    recommendArrow = remap.Remap(recommendArrow);
}
