#pragma once
// "ConfirmPopup": a yes/no question over the current screen. Its data is a Request; the answer
// runs once: true for the yes button, false for no, the back key or any other close. The local
// store asks its payment question through it.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class ConfirmPopup final : public ZebController {
public:
    static constexpr const char* kSceneName = "ConfirmPopup";

    struct Request {
        std::string question;
        std::function<void(bool)> answer;
    };

    engine::Ref<engine::Text> questionLabel;

    // Opens the popup with the question; false (answer never called) when there is no
    // navigation to open it in.
    static bool Ask(const std::string& question, std::function<void(bool)> answer);

    void Start() override { ZebController::Start(); }
    void OnSet(const std::any& data) override;
    void OnHide() override;
    void OnKeyBack() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Buttons.
    void OnYes();
    void OnNo();

    static void BuildScene();
    static void RegisterScene();

private:
    void Answer(bool yes);

    std::function<void(bool)> _answer;
};
