/*
 * Switches a panel with a turn icon on and off as zone posts arrive. OnRecommendTrigger reads the
 * turn bits, shows the panel and turns the icon; visibility changes go through Show, which Awake
 * and Refresh also use to start hidden. The panel's active flag is the only record of whether the
 * signal is up.
 */
#include "game/Scripts/Recommend/EntityRecommendUI.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {

NotificationCenter::Delegator Trigger(EntityRecommendUI& self) {
    return NotificationCenter::Delegator::Of(self, &EntityRecommendUI::OnRecommendTrigger);
}

constexpr int Bit(VOXA::RecommendZoneType type) {
    return 1 << static_cast<int>(type);
}

}  // namespace

void EntityRecommendUI::Awake() {
    VOXA::EntityUIComponent::Awake();
    Show(false);
}

void EntityRecommendUI::OnEnable() {
    NotificationCenter::Instance().Add(NT::OnRecommendTrigger, Trigger(*this));
}

void EntityRecommendUI::OnDisable() {
    NotificationCenter::Instance().Remove(NT::OnRecommendTrigger, Trigger(*this));
}

void EntityRecommendUI::OnRecommendTrigger(const NotificationData& data) {
    if (!data.Has("show")) {
        return;
    }
    if (!data.GetBool("show")) {
        Show(false);
        return;
    }
    // Without a type the mask is 0, so neither turn bit is set and the panel stays as it was. The
    // same holds for a zone that suggests no turn.
    const int mask = data.Has("type") ? data.GetInt("type") : 0;
    const bool right = (mask & Bit(VOXA::RecommendZoneType::TurnRightSuggestion)) != 0;
    const bool left = (mask & Bit(VOXA::RecommendZoneType::TurnLeftSuggestion)) != 0;
    if (!right && !left) {
        return;
    }
    Show(true);
    if (engine::Transform* icon = signalIcon.get()) {
        // Half a turn about the vertical axis mirrors the icon for a right turn. Left writes zero
        // angles, or the icon would stay mirrored from an earlier right turn. If both bits are
        // set, right wins.
        icon->SetLocalEulerAngles(right ? engine::Vector3(0.0f, 180.0f, 0.0f)
                                        : engine::Vector3(0.0f, 0.0f, 0.0f));
    }
}

bool EntityRecommendUI::IsShown() const {
    const engine::GameObject* panel = container.get();
    return panel != nullptr && panel->activeSelf();
}

void EntityRecommendUI::Show(bool show) {
    // SetActive is called only on a real change, and a missing panel is passed over.
    if (engine::GameObject* panel = container.get(); panel && panel->activeSelf() != show) {
        panel->SetActive(show);
    }
}

void EntityRecommendUI::RemapReferences(const engine::ObjectRemap& remap) {
    VOXA::EntityUIComponent::RemapReferences(remap);
    container = remap.Remap(container);
    signalIcon = remap.Remap(signalIcon);
}
