#pragma once
// A surface component on a collider's object: answers the ground config at a contact point.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundConfig.h"

namespace Mek {

class IGroundEntity : public engine::Behaviour {
public:
    virtual GroundConfig GetGroundConfig(const engine::Vector3& position) const = 0;
};

}  // namespace Mek
