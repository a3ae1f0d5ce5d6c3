#pragma once
// Opens a kit screen, with history, when it starts.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

namespace VOXA {

class OpenUIScreen : public engine::Behaviour {
public:
    std::shared_ptr<UIScreenID> screen;

    void Start() override;
};

}  // namespace VOXA
