/*
 * Builds the sample's scenes in code. Register hands the engine one builder per scene name, and
 * each builder makes its object tree through SceneRoot and MakeButton. SceneRoot returns the new
 * controller and gives the canvas back through its reference argument, so the builder can put
 * buttons on the canvas and tie them to that controller's handlers. Builders also fill the
 * controller's public references, which nothing else in this code sets.
 */
#include "game/Plugins/ZebSystem/Samples/DemoScenes.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Samples/DemoControllers.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

namespace {

using engine::GameObject;

// The scene's root and its canvas; the controller goes on the root's child "Controller".
template <class Controller>
Controller& SceneRoot(const std::string& name, GameObject*& canvasOut) {
    // ZebApplication looks up a load's callback by the root object's name, so this name must equal
    // the scene name that was loaded; with a different one the root's report would be ignored.
    GameObject& root = GameObject::Create(name);
    // ZebRoot goes on before the canvas and controller exist. The load callback still finds the
    // whole tree, because ZebApplication queues the root's report instead of running the callback
    // at once.
    root.AddComponent<ZebRoot>();
    GameObject& canvas = GameObject::CreateChild(root, "Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvasOut = &canvas;
    return GameObject::CreateChild(root, "Controller").AddComponent<Controller>();
}

// Controller is deduced from both the object and the handler, so the two must agree exactly: a
// handler inherited from a base class has the base's member-pointer type and would not compile
// here.
template <class Controller>
engine::Button& MakeButton(GameObject& parent, const std::string& name, Controller& controller,
                           void (Controller::*handler)()) {
    GameObject& object = GameObject::CreateChild(parent, name);
    object.AddComponent<engine::RectTransform>().SetSizeDelta({240.0f, 80.0f});
    auto& image = object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    // The same image is what the DemoMenu builder fetches back from the button's object.
    button.SetTargetGraphic(&image);
    // The listener keeps a Ref instead of a plain reference, so a click that arrives after the
    // controller is destroyed finds null and does nothing.
    const engine::Ref<Controller> self(controller);
    button.onClick.AddListener([self, handler] {
        if (Controller* target = self.get()) {
            (target->*handler)();
        }
    });
    return button;
}

}  // namespace

void DemoScenes::Register() {
    engine::SceneManager::RegisterScene("DemoMenu", [](engine::Scene&) {
        // SceneRoot fills this pointer, so it must run before the canvas is dereferenced for the
        // first button; the other builders follow the same order.
        GameObject* canvas = nullptr;
        DemoMenu& menu = SceneRoot<DemoMenu>("DemoMenu", canvas);
        // GetComponent returns a pointer that is dereferenced unchecked; this relies on MakeButton
        // putting an Image on every button object.
        menu.m_Tap1Image = *MakeButton(*canvas, "Tap1", menu, &DemoMenu::OnTap1)
                                .gameObject()
                                .GetComponent<engine::Image>();
        menu.m_Tap2Image = *MakeButton(*canvas, "Tap2", menu, &DemoMenu::OnTap2)
                                .gameObject()
                                .GetComponent<engine::Image>();
    });
    engine::SceneManager::RegisterScene("DemoScreen1", [](engine::Scene&) {
        GameObject* canvas = nullptr;
        DemoScreen1& screen = SceneRoot<DemoScreen1>("DemoScreen1", canvas);
        MakeButton(*canvas, "Next", screen, &DemoScreen1::OnNextButtonTap);
    });
    engine::SceneManager::RegisterScene("DemoScreen2", [](engine::Scene&) {
        GameObject* canvas = nullptr;
        DemoScreen2& screen = SceneRoot<DemoScreen2>("DemoScreen2", canvas);
        MakeButton(*canvas, "Play", screen, &DemoScreen2::OnPlayButtonTap);
        MakeButton(*canvas, "Back", screen, &DemoScreen2::OnBackButtonTap);
    });
    engine::SceneManager::RegisterScene("DemoScreen3", [](engine::Scene&) {
        GameObject* canvas = nullptr;
        DemoScreen3& screen = SceneRoot<DemoScreen3>("DemoScreen3", canvas);
        MakeButton(*canvas, "Popup", screen, &DemoScreen3::OnButtonTap);
    });
    engine::SceneManager::RegisterScene("DemoPlay", [](engine::Scene&) {
        GameObject* canvas = nullptr;
        DemoPlay& play = SceneRoot<DemoPlay>("DemoPlay", canvas);
        // The controller sits on the "Controller" child, so its parent is the scene root. Agent
        // and Target therefore become siblings of the canvas and stay outside the UI tree.
        GameObject& root = play.transform().parent()->gameObject();
        play.m_Agent = GameObject::CreateChild(root, "Agent").transform();
        play.m_Target = GameObject::CreateChild(root, "Target").transform();
        play.m_MoveButton = MakeButton(*canvas, "Move", play, &DemoPlay::OnMoveButtonTap);
        MakeButton(*canvas, "Pause", play, &DemoPlay::OnPauseButtonTap);
    });
    engine::SceneManager::RegisterScene("DemoPopup", [](engine::Scene&) {
        GameObject* canvas = nullptr;
        DemoPopup& popup = SceneRoot<DemoPopup>("DemoPopup", canvas);
        GameObject& title = GameObject::CreateChild(*canvas, "Title");
        title.AddComponent<engine::RectTransform>();
        popup.m_Text = title.AddComponent<engine::Text>();
        // The popup keeps the buttons' game objects, not their Button components. All three are
        // built whatever DemoPopupType is asked for, since the type is not known while the scene
        // is being built.
        popup.m_ButtonYes =
            MakeButton(*canvas, "Yes", popup, &DemoPopup::OnYesButtonTap).gameObject();
        popup.m_ButtonNo = MakeButton(*canvas, "No", popup, &DemoPopup::OnNoButtonTap).gameObject();
        popup.m_ButtonOk = MakeButton(*canvas, "Ok", popup, &DemoPopup::OnOkButtonTap).gameObject();
    });
    engine::SceneManager::RegisterScene("DemoLoading", [](engine::Scene&) {
        // This scene has no buttons; the pointer only satisfies SceneRoot's out parameter.
        GameObject* canvas = nullptr;
        SceneRoot<DemoLoading>("DemoLoading", canvas);
    });
}
