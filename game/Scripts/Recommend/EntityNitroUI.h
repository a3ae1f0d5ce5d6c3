#pragma once
// The nitro hint beside the HUD's nitro button: on levels from index 2 on, an arrow points at
// the button while the player's tank is full and the player is racing, when they drop to fourth
// or worse, when nitro becomes available while they are fourth or worse, or when their bike
// crashes (any place). Firing the nitro ("OnNitrousInput") and every bind clear it.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/EntityUIComponent.h"

class NotificationData;

namespace VOXA {
class Competitor;
class VOXAEntity;
}  // namespace VOXA

class EntityNitroUI : public VOXA::EntityUIComponent {
public:
    // Places behind which the hint offers nitro (fourth or worse).
    static constexpr int kLeadingPlaces = 3;
    static constexpr int kFirstLevelIndex = 2;

    engine::Ref<engine::GameObject> recommendArrow;
    engine::Ref<engine::Button> nitroButton;
    bool isShow = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateUI() override {}
    void Refresh() override { ClearRecommendation(); }
    void Destroy() override {}

    void ClearRecommendation();
    void RecommendNitro();

    void OnNitroChange(const NotificationData& data);
    void OnNitrousInput();
    void OnPositionLost(VOXA::Competitor& competitor);
    void OnVehicleCrash(VOXA::VOXAEntity& entity);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    VOXA::Competitor* Own() const;
};
