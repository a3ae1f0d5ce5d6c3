#pragma once
// What the kit's placement tool reads: the template to place and its offset. No run-time
// behaviour.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class SceneObjectPlacer : public engine::Behaviour {
public:
    PrefabReference prefab;
    engine::Vector3 offset{0.0f};
};

}  // namespace VOXA
