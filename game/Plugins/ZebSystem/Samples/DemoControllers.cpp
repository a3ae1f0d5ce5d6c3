/*
 * Drives the sample's menu, screens and popup by turning button taps into calls on the scene
 * manager. Data for a popup travels as a std::any through PopUp and is unpacked in OnSet, while
 * answers come back through the popup's handler members. Callbacks that may run later hold engine
 * references instead of raw pointers and test them before use. The menu follows screen changes
 * through a listener held only while it is enabled.
 */
#include "game/Plugins/ZebSystem/Samples/DemoControllers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

namespace {

// Can be null, so every caller tests the result before using it.
ZebSceneManager* Manager() {
    return ZebSceneManager::Instance();
}

}  // namespace

void DemoMenu::OnEnable() {
    ZebController::OnEnable();
    if (ZebSceneManager* manager = Manager()) {
        // The listener holds a reference instead of this, so a call after the menu is gone finds
        // null and does nothing.
        const engine::Ref<DemoMenu> self(*this);
        listener_ = manager->onScreenStartChange.AddListener([self](const std::string& scene) {
            if (DemoMenu* menu = self.get()) {
                menu->OnScreenStartChange(scene);
            }
        });
    }
}

void DemoMenu::OnDisable() {
    // A negative listener_ means nothing is registered, as when no manager existed in OnEnable.
    if (ZebSceneManager* manager = Manager(); manager && listener_ >= 0) {
        manager->onScreenStartChange.RemoveListener(listener_);
    }
    // Reset even when the manager is already gone, so a stale id is not used on a later disable.
    listener_ = -1;
    ZebController::OnDisable();
}

void DemoMenu::OnTap1() {
    if (ZebSceneManager* manager = Manager()) {
        manager->Screen("DemoScreen1");
    }
}

void DemoMenu::OnTap2() {
    if (ZebSceneManager* manager = Manager()) {
        manager->Screen("DemoScreen3");
    }
}

// Both tabs are repainted on each change: "DemoScreen1" selects the first and whitens the second,
// and a name matching neither whitens both.
void DemoMenu::OnScreenStartChange(const std::string& sceneName) {
    const bool first = sceneName == "DemoScreen1";
    const bool second = sceneName == "DemoScreen3";
    if (engine::Image* tab = m_Tap1Image.get()) {
        tab->SetColor(first ? kSelected : engine::Color::white);
    }
    if (engine::Image* tab = m_Tap2Image.get()) {
        tab->SetColor(second ? kSelected : engine::Color::white);
    }
}

void DemoScreen1::OnNextButtonTap() {
    if (ZebSceneManager* manager = Manager()) {
        manager->AddScreen("DemoScreen2");
    }
}

void DemoScreen2::OnPlayButtonTap() {
    ZebSceneManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    manager->ShowLoading(0.5f);
    const engine::Ref<ZebSceneManager> held(*manager);
    // The reference is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, while captures would die with this temporary lambda during the pause.
    StartCoroutine([](engine::Ref<ZebSceneManager> navigation) -> engine::Routine {
        co_await ZebSceneManager::Pause(kLoadSeconds);
        // Tested again because the manager may have gone away during the pause.
        if (ZebSceneManager* open = navigation.get()) {
            // Loading is hidden from the callback, not right after the call, so the cover stays up
            // until the manager hands over the new screen's controller.
            open->Screen("DemoPlay", {}, [navigation](ZebController&) {
                if (ZebSceneManager* shown = navigation.get()) {
                    shown->HideLoading();
                }
            });
        }
    }(held));
}

void DemoScreen2::OnBackButtonTap() {
    if (ZebSceneManager* manager = Manager()) {
        manager->Close();
    }
}

void DemoScreen3::OnButtonTap() {
    if (ZebSceneManager* manager = Manager()) {
        manager->PopUp("DemoPopup", DemoPopupData{"This is a popup", DemoPopupType::OK});
    }
}

// The menu is hidden here and brought back in OnHide; the two must stay paired, or later screens
// would lack it.
void DemoPlay::OnShow() {
    ZebController::OnShow();
    if (ZebSceneManager* manager = Manager()) {
        manager->HideMenu();
    }
}

void DemoPlay::OnHide() {
    if (ZebSceneManager* manager = Manager()) {
        manager->ShowMenu();
    }
    ZebController::OnHide();
}

void DemoPlay::Update() {
    engine::Transform* agent = m_Agent.get();
    const engine::Transform* target = m_Target.get();
    if (agent && target) {
        // The step is speed times frame time, so the pace does not depend on the frame rate, and
        // MoveTowards stops at the target instead of overshooting.
        agent->SetPosition(engine::Vec3::MoveTowards(agent->position(), target->position(),
                                                     kAgentSpeed * engine::Time::deltaTime()));
    }
}

void DemoPlay::OnMoveButtonTap() {
    if (engine::Transform* target = m_Target.get()) {
        // Round the four corners of a square, one corner a tap.
        static constexpr float kCorners[4][2] = {{10, 0}, {10, 10}, {0, 10}, {0, 0}};
        // The count is used before it goes up: at 3 the target goes to the corner {0, 0}, and the
        // next tap, 4 % 4 = 0, starts again at {10, 0}. The second number of a corner is used as
        // z.
        const auto& corner = kCorners[moves_++ % 4];
        target->SetPosition({corner[0], 0.0f, corner[1]});
    }
}

void DemoPlay::OnPauseButtonTap() {
    ZebSceneManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    const engine::Ref<DemoPlay> self(*this);
    // The first callback attaches the yes handler and the second removes it, so the handler does
    // not linger on a popup object that is shown again, for example by DemoScreen3.
    manager->PopUp(
        "DemoPopup", DemoPopupData{"Are you sure to quit?", DemoPopupType::YES_NO},
        [self](ZebController& controller) {
            if (auto* popup = dynamic_cast<DemoPopup*>(&controller)) {
                popup->onYesButtonTap = [self] {
                    if (DemoPlay* play = self.get()) {
                        play->OnYes();
                    }
                };
            }
        },
        [](ZebController& controller) {
            if (auto* popup = dynamic_cast<DemoPopup*>(&controller)) {
                popup->onYesButtonTap = nullptr;
            }
        });
}

void DemoPlay::OnYes() {
    if (ZebSceneManager* manager = Manager()) {
        manager->Screen("DemoScreen1");
    }
}

void DemoPopup::OnSet(const std::any& data) {
    ZebController::OnSet(data);
    // The pointer form of any_cast gives null for empty or differently typed data instead of
    // throwing; the popup then keeps its present text and buttons.
    const auto* popup = std::any_cast<DemoPopupData>(&data);
    if (popup == nullptr) {
        return;
    }
    m_Type = popup->Type;
    if (engine::Text* text = m_Text.get()) {
        text->SetText(popup->Title);
    }
    // YES_NO shows the yes and no buttons and hides OK; any other type shows OK alone.
    const bool yesNo = m_Type == DemoPopupType::YES_NO;
    if (engine::GameObject* yes = m_ButtonYes.get()) {
        yes->SetActive(yesNo);
    }
    if (engine::GameObject* no = m_ButtonNo.get()) {
        no->SetActive(yesNo);
    }
    if (engine::GameObject* ok = m_ButtonOk.get()) {
        ok->SetActive(!yesNo);
    }
}

// Does not close the popup itself, unlike No and OK: what follows is up to the handler, and
// DemoPlay's goes to another screen.
void DemoPopup::OnYesButtonTap() {
    if (onYesButtonTap) {
        onYesButtonTap();
    }
}

void DemoPopup::OnNoButtonTap() {
    // The handler is optional and runs before the close; with none set, the tap just closes the
    // popup.
    if (onNoButtonTap) {
        onNoButtonTap();
    }
    if (ZebSceneManager* manager = Manager()) {
        manager->Close();
    }
}

void DemoPopup::OnOkButtonTap() {
    if (onOkButtonTap) {
        onOkButtonTap();
    }
    if (ZebSceneManager* manager = Manager()) {
        manager->Close();
    }
}
