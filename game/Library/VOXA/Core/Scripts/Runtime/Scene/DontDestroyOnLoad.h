#pragma once
// Put on an object placed in a scene to keep it across scene loads. Only root objects can
// survive, so a child is moved to the scene root first (with a warning).
#include "engine/core/Behaviour.h"

namespace VOXA {

class DontDestroyOnLoad : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace VOXA
