#pragma once
// Makes the kit screens placed in a scene known to the UI manager: on awake it registers every
// screen below it, inactive ones too, in hierarchy order.
#include "engine/core/Behaviour.h"

namespace VOXA {

class UIScreenRegister : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace VOXA
