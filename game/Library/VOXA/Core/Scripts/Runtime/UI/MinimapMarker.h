#pragma once
// Puts a scene object (a pick-up, a landmark) on the minimap as the named blip of the minimap
// settings, from its start until it is destroyed; nothing in a scene without a minimap.
#include <string>

#include "engine/core/Behaviour.h"

namespace VOXA {

class MinimapMarker : public engine::Behaviour {
public:
    std::string blipName;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace VOXA
