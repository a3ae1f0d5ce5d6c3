/*
 * Asks a yes/no question and runs the caller's answer once. Ask sends a Request through the
 * navigation, and OnSet receives it, keeps the answer and writes the question on the label. The
 * buttons, the back key, hiding and a new request all take the stored answer out before running
 * it, so the first of them settles the question and the rest find nothing.
 */
#include "game/Scenes/ConfirmPopup/ConfirmPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"

bool ConfirmPopup::Ask(const std::string& question, std::function<void(bool)> answer) {
    ZebSceneManager* navigation = ZebSceneManager::Instance();
    if (navigation == nullptr || !engine::SceneManager::HasScene(kSceneName)) {
        engine::Log::Warning("ConfirmPopup: nothing can show the question \"" + question + "\"");
        return false;
    }
    // OnSet looks for exactly this type in the data, so the popup must be opened with a Request.
    navigation->PopUp(kSceneName, Request{question, std::move(answer)});
    return true;
}

void ConfirmPopup::OnSet(const std::any& data) {
    // A popup reused for a new question first settles the old one as a no.
    Answer(false);
    // The pointer form of any_cast gives null for other data instead of throwing; the popup then
    // has no answer to run and its label keeps its text.
    if (const auto* request = std::any_cast<Request>(&data)) {
        _answer = request->answer;
        if (engine::Text* label = questionLabel.get()) {
            label->SetText(request->question);
        }
    }
}

void ConfirmPopup::Answer(bool yes) {
    // Empty when the question is already settled, for instance when OnHide follows a button press.
    if (!_answer) {
        return;
    }
    // Cleared first: the answer may open another question.
    std::function<void(bool)> answer = std::move(_answer);
    _answer = nullptr;
    answer(yes);
}

void ConfirmPopup::OnYes() {
    // Closed before answering, so that what the answer opens lies above no stale question.
    auto answer = std::move(_answer);
    // Emptied before ClosePopUp, because closing can lead to OnHide, which would otherwise answer
    // false before the yes is given.
    _answer = nullptr;
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(kSceneName);
    }
    if (answer) {
        answer(true);
    }
}

void ConfirmPopup::OnNo() {
    auto answer = std::move(_answer);
    // The same order as in OnYes, so the answer runs after the close has been requested and OnHide
    // cannot give it a second time.
    _answer = nullptr;
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(kSceneName);
    }
    if (answer) {
        answer(false);
    }
}

void ConfirmPopup::OnHide() {
    ZebController::OnHide();
    // A close that came from neither button still has its answer stored here, and counts as a no.
    Answer(false);
}

void ConfirmPopup::OnKeyBack() {
    OnNo();
}

void ConfirmPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    // Redirects the label through the remap, so that a copied popup writes its question on its own
    // label and not on the source's.
    questionLabel = remap.Remap(questionLabel);
}

void ConfirmPopup::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(kSceneName);
    // Inactive until the label and the button listeners are in place, so that the popup does not
    // come alive half built.
    screen.root->SetActive(false);
    engine::GameObject& controllerObject =
        engine::GameObject::CreateChild(*screen.root, "Controller");
    auto& popup = controllerObject.AddComponent<ConfirmPopup>();
    // The listeners hold a Ref and test it on each click, so a click after the popup is gone does
    // nothing.
    const engine::Ref<ConfirmPopup> self(popup);
    engine::GameObject& panel =
        ScreenLayout::Panel(*screen.canvas, "Panel", {0.3f, 0.32f}, {0.7f, 0.68f}).gameObject();
    popup.questionLabel =
        ScreenLayout::Label(panel, "Question", "", {0.05f, 0.42f}, {0.95f, 0.92f}, 28);
    ScreenLayout::Button(panel, "BtnYes", "YES", {0.55f, 0.08f}, {0.92f, 0.34f},
                         ScreenLayout::kAccentColor)
        .onClick.AddListener([self] {
            if (ConfirmPopup* target = self.get()) {
                target->OnYes();
            }
        });
    ScreenLayout::Button(panel, "BtnNo", "NO", {0.08f, 0.08f}, {0.45f, 0.34f})
        .onClick.AddListener([self] {
            if (ConfirmPopup* target = self.get()) {
                target->OnNo();
            }
        });
    screen.root->SetActive(true);
}

void ConfirmPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
