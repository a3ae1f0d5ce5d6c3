#pragma once
// Shows the frame-rate readout's panel exactly while the kit's general settings enable it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VOXA {

class FPSReaderToggler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
