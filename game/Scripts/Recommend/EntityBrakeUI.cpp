/*
 * Puts an arrow on the brake button in answer to zone posts and takes it away again.
 * OnRecommendTrigger sets isShow and creates the arrow, UpdateUI watches the speed while it is up,
 * and the ways of hiding it meet in ClearRecommendation. The bus and click subscriptions last from
 * OnEnable to OnDisable.
 */
#include "game/Scripts/Recommend/EntityBrakeUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Recommend/RecommendArrow.h"

namespace {

NotificationCenter::Delegator Trigger(EntityBrakeUI& self) {
    return NotificationCenter::Delegator::Of(self, &EntityBrakeUI::OnRecommendTrigger);
}

}  // namespace

void EntityBrakeUI::Awake() {
    VOXA::EntityUIComponent::Awake();
    if (!brakeButton) {
        brakeButton = GetComponent<engine::Button>();
    }
}

void EntityBrakeUI::OnEnable() {
    NotificationCenter::Instance().Add(NT::OnRecommendTrigger, Trigger(*this));
    if (engine::Button* button = brakeButton.get()) {
        // The listener holds a Ref and tests it, so a click that arrives after this component is
        // gone does nothing.
        const engine::Ref<EntityBrakeUI> self(*this);
        clickListener_ = button->onClick.AddListener([self] {
            if (EntityBrakeUI* hint = self.get()) {
                hint->ClearRecommendation();
            }
        });
    }
}

void EntityBrakeUI::OnDisable() {
    NotificationCenter::Instance().Remove(NT::OnRecommendTrigger, Trigger(*this));
    // The id is empty when there was no button at OnEnable, and then there is nothing to remove.
    if (engine::Button* button = brakeButton.get(); button && clickListener_) {
        button->onClick.RemoveListener(*clickListener_);
    }
    clickListener_.reset();
}

void EntityBrakeUI::OnDestroy() {
    ClearRecommendation();
}

float EntityBrakeUI::Speed() const {
    const VOXA::VOXAEntity* entity = Entity();
    // Without an entity the speed counts as 0, which is below kMinSpeed, so UpdateUI clears an
    // arrow that is still up.
    return entity ? entity->CurrentSpeed() : 0.0f;
}

void EntityBrakeUI::OnRecommendTrigger(const NotificationData& data) {
    if (!data.Has("show")) {
        return;
    }
    if (!data.GetBool("show")) {
        ClearRecommendation();
        return;
    }
    // The zone is posted once as it is entered: a bike that comes in slow gets no arrow later.
    if (Entity() == nullptr || Speed() < kMinSpeed || !data.Has("type")) {
        return;
    }
    // The posted type is a bit mask with the enum value as bit position. For an enum value of 2
    // the bit would be 4: a type of 6 would match, a type of 3 would not.
    const int brakeBit = 1 << static_cast<int>(VOXA::RecommendZoneType::BrakeSuggestion);
    if ((data.GetInt("type") & brakeBit) == 0) {
        return;
    }
    isShow = true;
    // A further post keeps the arrow that is up; a second one would overwrite the Ref through
    // which the first is destroyed.
    if (!recommendArrow) {
        engine::Transform& parent = brakeButton ? brakeButton->transform() : transform();
        recommendArrow = Recommend::CreateArrow(parent);
    }
}

void EntityBrakeUI::UpdateUI() {
    if (isShow && recommendArrow && Speed() < kMinSpeed) {
        ClearRecommendation();
    }
}

void EntityBrakeUI::ClearRecommendation() {
    isShow = false;
    Recommend::DestroyArrow(recommendArrow);
}

void EntityBrakeUI::RemapReferences(const engine::ObjectRemap& remap) {
    VOXA::EntityUIComponent::RemapReferences(remap);
    recommendArrow = remap.Remap(recommendArrow);
    brakeButton = remap.Remap(brakeButton);
}
