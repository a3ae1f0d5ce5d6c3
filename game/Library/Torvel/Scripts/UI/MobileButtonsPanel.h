#pragma once
// A sliding panel of extra on-screen buttons: the open and close buttons move it between two
// heights at OpenCloseSpeed canvas units a second; the state is remembered, and a panel left
// open opens at once next time.
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Mek {

class MobileButtonsPanel : public engine::Behaviour {
public:
    static constexpr const char* OpenKey = "ButtonsPanelIsOpen";

    float CloseY = 0.0f;
    float OpenY = 0.0f;
    float OpenCloseSpeed = 1000.0f;
    engine::Ref<engine::Button> OpenButton;
    engine::Ref<engine::Button> CloseButton;
    float TargetY = 0.0f;

    static bool ButtonsPanelIsOpen();
    static void SetButtonsPanelIsOpen(bool open);

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Show(bool open);

    engine::Ref<engine::RectTransform> RectTR;
};

}  // namespace Mek
