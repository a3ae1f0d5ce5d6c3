#pragma once
// The switches the race core throws on a racer beside those of GeneralHelper: handing it to the
// AI rider, giving the rider a behaviour, the ghosted look and the collision layer. Stateless.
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
    // Through the vehicle looks' hook; nothing without one.
    static void ToggleGhostedMesh(engine::GameObject& object, bool on);
    static void ToggleVehicleCollision(engine::GameObject& object, bool on);
};

}  // namespace VOXA::Helpers
