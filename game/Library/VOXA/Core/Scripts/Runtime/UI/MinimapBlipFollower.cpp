/*
 * Copies the target's position and yaw to the blip in late update, and destroys the blip's object
 * once the target is gone. MinimapManager also calls Follow directly when it makes a blip.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapBlipFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"

namespace VOXA {

void MinimapBlipFollower::LateUpdate() {
    Follow();
}

void MinimapBlipFollower::Follow() {
    const engine::Transform* followed = target.get();
    if (followed == nullptr) {
        // Skips a second Destroy when one is already pending.
        if (!gameObject().IsDestroyPending()) {
            engine::Destroy(gameObject());
        }
        return;
    }
    // Only the heading: a leaning or pitching bike keeps its blip flat.
    const float heading = followed->eulerAngles().y;
    transform().SetPositionAndRotation(followed->position(),
                                       engine::Quat::Euler(90.0f, heading, 0.0f));
}

}  // namespace VOXA
