#pragma once
// An empty confirm popup; nothing opens it.
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class ConfirmPopup final : public ZebController {
public:
    void Start() override { ZebController::Start(); }
};
