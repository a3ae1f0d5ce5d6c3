#pragma once
// A button the kit's screens share: restart the race, back to the kit's main scene or quit, each
// behind a yes/no window with "No" selected first, or watch the replay (only once the race is
// over or when there is no race).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace VOXA {

class SharedButton : public engine::Behaviour {
public:
    enum class ButtonType { Restart = 0, BackToMenu = 1, QuitApplication = 2, WatchReplay = 3 };

    ButtonType type = ButtonType::Restart;
    engine::Ref<engine::Button> button;

    void Start() override;
    // What the button does once confirmed (at once for WatchReplay).
    void Confirmed() const;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnClick();

    bool _bound = false;
};

}  // namespace VOXA
