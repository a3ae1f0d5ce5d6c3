#pragma once
// The component on a racer that holds the racer's profile.
#include <memory>

#include "engine/core/Component.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"

namespace VOXA {

class ProfileDefiner : public engine::Component {
public:
    std::shared_ptr<ProfileDefinition> definition;
};

}  // namespace VOXA
