#pragma once
// Keeps a minimap blip on its racer: every late update (after the racers moved) the blip takes
// the target's position and heading, lying flat so the minimap camera above sees its face with
// the picture's up along the racer's forward. A blip whose target is gone ends itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace VOXA {

class MinimapBlipFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void LateUpdate() override;
    // Puts the blip on its target now; destroys the blip's object when the target is gone.
    void Follow();
};

}  // namespace VOXA
