/*
 * Hands ComPos to the rigid body once, in Start, so a later change to the field does not reach the
 * body.
 */
#include "game/Library/Torvel/Scripts/GamePlay/SetCOMRB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Mek {

void SetCOMRB::Start() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        body->SetCenterOfMass(ComPos);
        return;
    }
    engine::Log::Error("[" + gameObject().name() + ".SetCOMRB] Without Rigidbody");
    engine::Destroy(*this);
}

}  // namespace Mek
