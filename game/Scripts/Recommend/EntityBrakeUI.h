#pragma once
// The brake hint on the HUD's brake button: an arrow points at the button when the followed
// player's bike enters a braking zone at 70 km/h or more (the race core posts
// "OnRecommendTrigger" once per zone). It goes when the zone ends, when the bike is down below
// 70, when the button is pressed and on every bind.
#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

class NotificationData;

class EntityBrakeUI : public VOXA::EntityUIComponent {
public:
    static constexpr float kMinSpeed = 70.0f;

    engine::Ref<engine::GameObject> recommendArrow;
    engine::Ref<engine::Button> brakeButton;
    bool isShow = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateUI() override;
    void Refresh() override { ClearRecommendation(); }
    void Destroy() override {}

    void ClearRecommendation();
    void OnRecommendTrigger(const NotificationData& data);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    float Speed() const;

    std::optional<engine::ListenerId> clickListener_;
};
