#pragma once
// A button that opens a kit screen, with history.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

namespace VOXA {

class UIOpenScreenButton : public engine::Behaviour {
public:
    std::shared_ptr<UIScreenID> screen;

    void Start() override;
};

}  // namespace VOXA
