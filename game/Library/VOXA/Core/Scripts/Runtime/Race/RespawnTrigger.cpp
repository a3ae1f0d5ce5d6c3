/*
 * Entering colliders are traced up to their racer, so any collider in its hierarchy will do.
 * Several of them entering in turn cause one respawn, because the respawner ignores requests while
 * ghosted.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RespawnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"

namespace VOXA {

void RespawnTrigger::OnTriggerEnter(engine::Collider& other) {
    VOXAEntity* racer = other.gameObject().GetComponentInParent<VOXAEntity>();
    if (racer == nullptr) {
        return;
    }
    if (Repositioner* respawner = racer->Repositioner()) {
        respawner->Reposition();
    }
}

}  // namespace VOXA
