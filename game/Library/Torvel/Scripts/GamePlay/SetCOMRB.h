#pragma once
// Sets the rigid body's centre of mass on this object to a fixed local offset when it starts;
// without a rigid body it logs and removes itself.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace Mek {

class SetCOMRB : public engine::Behaviour {
public:
    engine::Vector3 ComPos{};

    void Start() override;
};

}  // namespace Mek
