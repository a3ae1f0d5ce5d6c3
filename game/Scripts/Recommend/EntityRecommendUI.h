#pragma once
// The turn signal of the HUD: while the followed player rides through a corner zone it shows an
// arrow-shaped icon (drawn pointing left, mirrored for a right-hander). It follows the race
// core's "OnRecommendTrigger" posts, whatever the speed, and hides on every bind.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

class NotificationData;

class EntityRecommendUI : public VOXA::EntityUIComponent {
public:
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Transform> signalIcon;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI() override {}
    void Refresh() override { Show(false); }
    void Destroy() override {}

    void OnRecommendTrigger(const NotificationData& data);
    bool IsShown() const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Show(bool show);
};
