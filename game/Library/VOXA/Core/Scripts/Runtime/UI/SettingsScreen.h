#pragma once
// The kit's settings screen, made of option entries on tab pages. The profile tab is hidden
// while a race is set up (the profile cannot be edited mid-race); closing the screen writes
// the kit save file.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"

namespace VOXA {

class SettingsScreen : public UIScreen {
public:
    // The profile tab's button object.
    engine::Ref<engine::GameObject> profileButton;

    void Open() override;
    void Close() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
