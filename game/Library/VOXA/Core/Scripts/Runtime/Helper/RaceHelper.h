#pragma once
// The switches the race core throws on a racer beside those of GeneralHelper: handing it to the
// AI rider, giving the rider a behaviour, the see-through look and the collision layer.
// Stateless; every switch acts on the racer's object tree as it stands when called.
#include <memory>

#include "engine/core/GameObject.h"

namespace VOXA {
struct AIBehaviourSettings;
}

namespace VOXA::Helpers {

class RaceHelper {
public:
    // Gets or adds the object's AIController and switches it; switching on also sets the
    // transmission to automatic.
    static void ToggleAIInput(engine::GameObject& object, bool enable);
    // None does nothing; otherwise the object's AIController (when it has one) takes it.
    static void SetAIBehaviour(engine::GameObject& object,
                               std::shared_ptr<AIBehaviourSettings> behaviour);
    // The see-through look (the vehicle's ghost materials) on or off, particle effects left out.
    static void ToggleGhostedMesh(engine::GameObject& object, bool on);
    // True while the object wears the see-through look.
    static bool IsGhostedMesh(const engine::GameObject& object);
    // Every non-trigger collider of the object tree on the settings' vehicle layer (on) or
    // ghost layer (off). Nothing without the kit's settings.
    static void ToggleVehicleCollision(engine::GameObject& object, bool on);
    // The ghost layer passes through the vehicle layer and through itself; every other layer
    // (the ground, barriers) still meets it. Called whenever a racer is ghosted; a ghost layer
    // equal to the vehicle layer or the default layer is refused with a log line, since
    // ignoring it would let ghosts (or everything) fall through the world.
    static void ConfigureGhostLayer();
};

}  // namespace VOXA::Helpers
