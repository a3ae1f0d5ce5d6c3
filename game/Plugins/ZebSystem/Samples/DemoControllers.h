#pragma once
// The sample's screens, popup and loading scene: each is the controller of a scene of the same
// name (see DemoScenes), its buttons wired to the handlers below.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Samples/DemoPopupData.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

// The persistent menu: two tabs that open the two main screens; the tab of the screen being
// opened turns grey, the other white.
class DemoMenu : public ZebController {
public:
    static constexpr engine::Color kSelected{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::Image> m_Tap1Image;
    engine::Ref<engine::Image> m_Tap2Image;

    void OnEnable() override;
    void OnDisable() override;
    void OnTap1();
    void OnTap2();
    void OnScreenStartChange(const std::string& sceneName);

private:
    int listener_ = -1;
};

class DemoScreen1 : public ZebController {
public:
    void OnNextButtonTap();
};

// Play shows the loading overlay for two seconds and then opens "DemoPlay".
class DemoScreen2 : public ZebController {
public:
    static constexpr float kLoadSeconds = 2.0f;

    void OnPlayButtonTap();
    void OnBackButtonTap();
};

class DemoScreen3 : public ZebController {
public:
    void OnButtonTap();
};

// The play screen: the agent heads for the target every frame; the menu hides while it shows;
// pause asks whether to quit, and yes goes back to "DemoScreen1".
class DemoPlay : public ZebController {
public:
    static constexpr float kAgentSpeed = 5.0f;

    engine::Ref<engine::Transform> m_Agent;
    engine::Ref<engine::Transform> m_Target;
    engine::Ref<engine::Button> m_MoveButton;

    void OnShow() override;
    void OnHide() override;
    void Update() override;
    void OnMoveButtonTap();
    void OnPauseButtonTap();
    void OnYes();

private:
    int moves_ = 0;
};

class DemoPopup : public ZebController {
public:
    std::function<void()> onYesButtonTap;
    std::function<void()> onNoButtonTap;
    std::function<void()> onOkButtonTap;
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::GameObject> m_ButtonOk;
    engine::Ref<engine::GameObject> m_ButtonYes;
    engine::Ref<engine::GameObject> m_ButtonNo;
    DemoPopupType m_Type = DemoPopupType::OK;

    void OnSet(const std::any& data) override;
    void OnYesButtonTap();
    void OnNoButtonTap();
    void OnOkButtonTap();
};

class DemoLoading : public ZebController {};
