#pragma once
// Whether a layer mask includes an object's layer.
#include "engine/core/GameObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/LayerMaskSingle.h"

namespace VOXA::Extensions {

class LayerMaskExtensions {
public:
    static bool Contains(LayerMask mask, const engine::GameObject& object) {
        const int layer = object.layer();
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
    }
};

}  // namespace VOXA::Extensions
