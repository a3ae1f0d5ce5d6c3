#pragma once
// A plain home screen for the boot to land on until the game's own "HomeScene" is registered:
// the top bar and one button into "ModeSelectionScene". A real HomeScene registered before the
// boot's scenes, or at any time after them, takes its place.
#include "engine/core/Object.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class UpBarParent;

class StandInHome final : public ZebController {
public:
    engine::Ref<UpBarParent> upBar;

    void OnShow() override;
    void OnFocus(bool isFocus) override;
    void OnPlay();
    void RemapReferences(const engine::ObjectRemap& remap) override;

    static void BuildScene();
    // Registers BuildScene under "HomeScene" unless a home screen is registered already.
    static void RegisterScene();
};
