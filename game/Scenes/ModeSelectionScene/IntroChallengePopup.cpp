/*
 * Offers the challenge mode in a popup with two buttons, one to race and one to leave. BuildScene
 * creates the widgets and passes the buttons to the controller, Awake connects their clicks, and
 * both clicks go through OnClose, after which the race button also starts the challenge. The
 * sounds follow the popup's showing and closing.
 */
#include "game/Scenes/ModeSelectionScene/IntroChallengePopup.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/ModeSelectionScene/SelectionWidgets.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Core/GameService.h"

void IntroChallengePopup::Awake() {
    ZebController::Awake();
    // A missing button is skipped here and not looked for again, so the references must be set
    // before Awake runs.
    if (UIButton* challenge = challengeButton.get()) {
        challenge->onClick.AddListener([this] { OnChallenge(); });
    }
    if (UIButton* close = closeButton.get()) {
        close->onClick.AddListener([this] { OnClose(); });
    }
}

void IntroChallengePopup::OnEnable() {
    ZebController::OnEnable();
    UISounds::PlaySound("show_popup");
}

void IntroChallengePopup::OnClose() {
    UISounds::PlaySound("hide_popup");
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Close();
    }
}

void IntroChallengePopup::OnChallenge() {
    // Closing comes first, so the close request is made before StartChallenge can bring up
    // anything else.
    OnClose();
    GameService::Instance().StartChallenge();
}

void IntroChallengePopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    // Each object reference of the popup needs a line here, or a copy would go on pointing at the
    // original's button.
    challengeButton = remap.Remap(challengeButton);
    closeButton = remap.Remap(closeButton);
}

void IntroChallengePopup::BuildScene() {
    using SelectionWidgets::Button;
    using SelectionWidgets::Label;
    using SelectionWidgets::Panel;
    const SelectionWidgets::Root made = SelectionWidgets::MakeRoot(kSceneName);
    engine::GameObject& panel = Panel(*made.canvas, "Panel", {0.3f, 0.25f}, {0.7f, 0.75f},
                                      engine::Color{0.12f, 0.1f, 0.16f, 0.95f})
                                    .gameObject();
    Label(panel, "Title", {0.0f, 0.75f}, {1.0f, 0.95f}, 40, "CHALLENGE OPEN!")
        .SetFontStyle(engine::FontStyle::Bold);
    Label(panel, "About", {0.08f, 0.4f}, {0.92f, 0.72f}, 24,
          "Knock-out races on the late tracks.\nThe last rider of each round is out.");
    UIButton& challenge = Button(panel, "Challenge", {0.1f, 0.08f}, {0.48f, 0.3f},
                                 engine::Color{0.9f, 0.3f, 0.3f, 1.0f}, "RACE", nullptr);
    UIButton& close = Button(panel, "Close", {0.52f, 0.08f}, {0.9f, 0.3f},
                             engine::Color{0.3f, 0.32f, 0.4f, 1.0f}, "LATER", nullptr);
    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    // The object stays inactive until both buttons are assigned. Activating it last lets Awake
    // find them and connect the clicks.
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&made.root->transform(), false);
    auto& popup = controllerObject.AddComponent<IntroChallengePopup>();
    popup.challengeButton = challenge;
    popup.closeButton = close;
    controllerObject.SetActive(true);
}

void IntroChallengePopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
