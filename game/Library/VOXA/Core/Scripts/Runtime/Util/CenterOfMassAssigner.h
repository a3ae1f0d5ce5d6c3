#pragma once
// A marker object whose position is its rigid body's centre of mass: every physics step the
// body (on this object or its nearest parent) takes the marker's position in its own space,
// so moving the marker at run time moves the centre of mass with it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace VOXA {

class CenterOfMassAssigner : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> _rigid;
};

}  // namespace VOXA
