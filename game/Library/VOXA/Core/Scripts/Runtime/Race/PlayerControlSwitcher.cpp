/*
 * Reassigns control among the registered racers each time the camera target event arrives. The
 * handler reads the entity set from the general settings and walks it once, treating each racer as
 * followed or not followed. It keeps no state of its own, so the outcome depends on the target and
 * on which AI riders are active at that moment.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PlayerControlSwitcher.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void PlayerControlSwitcher::OnEnable() {
    VOXAEvents::OnCameraTargetChanged.AddListener(*this,
                                                  &PlayerControlSwitcher::OnCameraTargetChanged);
}

void PlayerControlSwitcher::OnDisable() {
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this,
                                                     &PlayerControlSwitcher::OnCameraTargetChanged);
}

void PlayerControlSwitcher::OnCameraTargetChanged(engine::Transform* target) {
    const VOXACore* core = VOXACore::Instance();
    EntityRuntimeSet* set = core ? core->GeneralSettings().entitySet.get() : nullptr;
    if (set == nullptr) {
        return;
    }
    // The list is copied, so a change to the set during the toggles below cannot upset this loop.
    const std::vector<engine::Ref<VOXAEntity>> entities = set->Items();
    for (const engine::Ref<VOXAEntity>& entry : entities) {
        VOXAEntity* entity = entry.get();
        if (entity == nullptr) {
            continue;
        }
        engine::GameObject& object = entity->gameObject();
        // A null target matches nobody, so every racer then loses the player's input. The match is
        // by object identity: a target on a child object of the racer does not count.
        const bool followed = target != nullptr && &target->gameObject() == &object;
        if (followed) {
            // The followed racer becomes the player's: its AI goes first, since switching it off
            // withdraws the control given next.
            Helpers::RaceHelper::ToggleAIInput(object, false);
            Helpers::GeneralHelper::ToggleInputControl(object, true);
            Helpers::GeneralHelper::TogglePlayerInput(object, true);
            continue;
        }
        // Everyone else keeps their AI rider: only one with the AI riding keeps control.
        const AIController* ai = object.GetComponent<AIController>();
        Helpers::GeneralHelper::TogglePlayerInput(object, false);
        // A missing or inactive AI means control is withdrawn; nothing in this loop switches an AI
        // on.
        Helpers::GeneralHelper::ToggleInputControl(object, ai != nullptr && ai->IsActive());
    }
}

}  // namespace VOXA
