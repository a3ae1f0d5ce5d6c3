#pragma once
// Turns its object to face away from the race camera after every frame's updates, so a sign or a
// sprite always shows its front; with ignoreYAxis it only turns about the vertical axis.
// Nothing happens while the object lies behind the camera or sits on the camera's position.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace VOXA {

class BillboardObject : public engine::Behaviour {
public:
    bool ignoreYAxis = false;

    void Start() override;
    void LateUpdate() override;

private:
    // The camera that renders the race: the camera brain's output when there is a brain,
    // else the main camera, looked up again whenever the last one is gone.
    engine::Transform* CameraTransform();

    engine::Ref<engine::Component> _camera;
};

}  // namespace VOXA
