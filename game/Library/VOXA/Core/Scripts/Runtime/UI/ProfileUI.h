#pragma once
// A race-board row of a racer's profile, filled by the board's text formats.
#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileDefinitionUI.h"

namespace VOXA {

class ProfileUI : public engine::Behaviour {
public:
    ProfileDefinitionUI profileDefinitionUI;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        profileDefinitionUI.RemapReferences(remap);
    }
};

}  // namespace VOXA
