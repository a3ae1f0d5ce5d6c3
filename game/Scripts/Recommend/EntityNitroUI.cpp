/*
 * Listens for lost places, nitro changes and crashes, and puts an arrow beside the nitro button
 * when one concerns the followed rider. The handlers decide whether the event and the place
 * matter; RecommendNitro then applies the conditions they share and creates the arrow.
 * ClearRecommendation removes it on nitrous input, on a refresh and on destruction. Subscriptions
 * made in OnEnable are undone one for one in OnDisable.
 */
#include "game/Scripts/Recommend/EntityNitroUI.h"

#include "engine/core/Instantiate.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Recommend/RecommendArrow.h"

namespace {

// Add and Remove both build their delegator here, so they name the same object and method. This
// one carries data; the nitrous input one below carries none.
NotificationCenter::Delegator NitroChange(EntityNitroUI& self) {
    return NotificationCenter::Delegator::Of(self, &EntityNitroUI::OnNitroChange);
}

NotificationCenter::UpdateDelegator NitrousInput(EntityNitroUI& self) {
    return NotificationCenter::UpdateDelegator::Of(self, &EntityNitroUI::OnNitrousInput);
}

}  // namespace

void EntityNitroUI::Awake() {
    VOXA::EntityUIComponent::Awake();
    if (!nitroButton) {
        nitroButton = GetComponent<engine::Button>();
    }
}

void EntityNitroUI::OnEnable() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::OnNitroChange, NitroChange(*this));
    bus.Add(NT::OnNitrousInput, NitrousInput(*this));
    VOXA::VOXAEvents::OnPositionLost.AddListener(*this, &EntityNitroUI::OnPositionLost);
    VOXA::VOXAEvents::OnVehicleCrash.AddListener(*this, &EntityNitroUI::OnVehicleCrash);
}

void EntityNitroUI::OnDisable() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::OnNitroChange, NitroChange(*this));
    bus.Remove(NT::OnNitrousInput, NitrousInput(*this));
    VOXA::VOXAEvents::OnPositionLost.RemoveListener(*this, &EntityNitroUI::OnPositionLost);
    VOXA::VOXAEvents::OnVehicleCrash.RemoveListener(*this, &EntityNitroUI::OnVehicleCrash);
}

void EntityNitroUI::OnDestroy() {
    ClearRecommendation();
}

VOXA::Competitor* EntityNitroUI::Own() const {
    const VOXA::VOXAEntity* entity = Entity();
    return entity ? entity->Competitor() : nullptr;
}

void EntityNitroUI::OnPositionLost(VOXA::Competitor& competitor) {
    // The event names a competitor, and comparing addresses leaves out everyone but the followed
    // one; with no own competitor nothing matches. Position 4 passes the place test, position 3
    // does not.
    if (&competitor == Own() && competitor.Position > kLeadingPlaces) {
        RecommendNitro();
    }
}

void EntityNitroUI::OnNitroChange(const NotificationData& data) {
    // A missing toggle counts as off. Off only ends the handler; it does not take away an arrow
    // that is up.
    if (!data.Has("toggle") || !data.GetBool("toggle")) {
        return;
    }
    if (const VOXA::Competitor* own = Own(); own && own->Position > kLeadingPlaces) {
        RecommendNitro();
    }
}

void EntityNitroUI::OnVehicleCrash(VOXA::VOXAEntity& entity) {
    // No place test here, so a crash while leading can bring the hint too. The conditions in
    // RecommendNitro still apply.
    if (&entity == Entity()) {
        RecommendNitro();
    }
}

void EntityNitroUI::OnNitrousInput() {
    ClearRecommendation();
}

void EntityNitroUI::RecommendNitro() {
    const VOXA::VOXAEntity* entity = Entity();
    const VOXA::Competitor* own = Own();
    // The followed entity may be someone other than the player, or the race may not be running;
    // neither gets a hint.
    if (entity == nullptr || own == nullptr || !own->IsPlayer() || !own->IsRacing()) {
        return;
    }
    // The first levels teach riding; nitro is offered from the third level on.
    const std::optional<int> level = Recommend::SelectedLevelIndex();
    // The index counts from zero, so 0 and 1 are turned down and 2 is the first to pass. With no
    // level selected there is no hint.
    if (!level || *level < kFirstLevelIndex) {
        return;
    }
    const VOXA::IVehicle* vehicle = entity->Vehicle();
    // A capacity of 1.0 is full; 0.99 is still turned down.
    if (vehicle == nullptr || vehicle->NitrousCapacity() < 1.0f) {
        return;
    }
    isShow = true;
    if (!recommendArrow) {
        // Beside the button, not inside it: the button's own effects stay clear of the arrow.
        engine::Transform* button = nitroButton ? &nitroButton->transform() : &transform();
        // A button without a parent takes the arrow itself, so there is a place for it in either
        // case.
        engine::Transform* parent = button->parent() ? button->parent() : button;
        recommendArrow = Recommend::CreateArrow(*parent);
    }
}

void EntityNitroUI::ClearRecommendation() {
    isShow = false;
    Recommend::DestroyArrow(recommendArrow);
}

// Both Refs of this class go through the remap after the base class has done its own; a Ref member
// added later needs a line here too.
void EntityNitroUI::RemapReferences(const engine::ObjectRemap& remap) {
    VOXA::EntityUIComponent::RemapReferences(remap);
    recommendArrow = remap.Remap(recommendArrow);
    nitroButton = remap.Remap(nitroButton);
}
