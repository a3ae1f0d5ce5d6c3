#pragma once
// The idle hint of menus and of the race screen's accelerate buttons: after ten seconds of
// scaled time without a click an arrow appears on the control a screen chose (SetTarget), and
// the next click takes it away. Screens reach it through Instance(); every instance counts for
// its own target (the wake step runs no duplicate check).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

class IdleSceneRecommendUI : public VOXA::Singleton<IdleSceneRecommendUI> {
public:
    engine::Ref<engine::GameObject> targetObject;
    float idleTimeToRecommend = 10.0f;
    engine::Ref<engine::GameObject> recommendArrow;
    float idleTime = 0.0f;
    bool showRecommend = false;

    // Replaces the scene singleton's duplicate check: every instance stays.
    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void SetTarget(engine::GameObject* target);
    void ShowRecommend();
    void HideRecommend();
    void ResetIdleTime() { idleTime = 0.0f; }

    void RemapReferences(const engine::ObjectRemap& remap) override;
};
