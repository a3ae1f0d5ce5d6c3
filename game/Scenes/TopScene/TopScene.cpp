/*
 * Runs the overlay's toasts one at a time through a queue, and passes internet popup calls on to
 * the popup it holds. Notify queues a text and starts ShowToast if the toast object is idle; when
 * the motion ends, Begin drops the shown text and either starts the next or switches the object
 * off. The toast object's active flag therefore means "busy", and the queue's front is the text on
 * screen. Awake makes the instance reachable through Instance and GameService, and OnDestroy
 * undoes both.
 */
#include "game/Scenes/TopScene/TopScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Scenes/NoInternetPopup/NoInternetPopup.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/TopScene/MenuLayout.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// static objects of different sources are set up.
engine::Ref<TopScene>& Current() {
    static engine::Ref<TopScene> current;
    return current;
}

}  // namespace

// Null until an overlay's Awake has run and again once the current one is destroyed, so callers
// must check it.
TopScene* TopScene::Instance() {
    return Current().get();
}

void TopScene::Awake() {
    ZebController::Awake();
    Current() = this;
    // The game-flow service's toasts are this overlay's.
    const engine::Ref<TopScene> self(this);
    // The handler holds a Ref and checks it on each call, so a toast raised after the overlay is
    // gone does nothing.
    GameService::SetToast([self](const std::string& text) {
        if (TopScene* top = self.get()) {
            top->Notify(text);
        }
    });
}

void TopScene::OnDestroy() {
    // Only the current overlay clears the shared state. If a newer one has already run Awake,
    // destroying the older one must not cut off the newer one's toasts.
    if (Current().get() == this) {
        Current().Reset();
        GameService::SetToast(nullptr);
    }
}

void TopScene::Start() {
    ZebController::Start();
    if (NoInternetPopup* popup = internetPopup.get()) {
        popup->Init();
        InternetPopup::SetView(popup);
    }
    // The scene's root hangs under the navigation's own objects: its ZebRoot marks it.
    const ZebRoot* sceneRoot = GetComponentInParent<ZebRoot>();
    engine::GameObject& overlay = sceneRoot ? sceneRoot->gameObject() : gameObject();
    if (engine::Canvas* first = overlay.GetComponentInChildren<engine::Canvas>(true)) {
        first->SetSortingOrder(kSortingOrder);
    }
    if (engine::CanvasGroup* toast = objNotify.get()) {
        toast->gameObject().SetActive(false);
    }
    // Texts queued before this point are dropped, in step with the toast object being switched off
    // above.
    qNotify.clear();
}

void TopScene::Notify(const std::string& text) {
    // The search includes the front, so a text equal to the one on screen is dropped too; it can
    // be queued again once Begin has popped it.
    if (std::find(qNotify.begin(), qNotify.end(), text) != qNotify.end()) {
        return;
    }
    qNotify.push_back(text);
    engine::CanvasGroup* toast = objNotify.get();
    if (toast == nullptr || toast->gameObject().activeSelf()) {
        return;  // a toast runs; this one waits its turn
    }
    toast->gameObject().SetActive(true);
    StartCoroutine(ShowToast(text));
}

// The text is taken by value because the coroutine outlives the call: a reference into the queue
// or to a caller's string could dangle after the wait.
engine::Routine TopScene::ShowToast(std::string text) {
    engine::CanvasGroup* toast = objNotify.get();
    if (toast == nullptr) {
        co_return;
    }
    toast->transform().SetLocalPosition({0.0f, kToastStartY, 0.0f});
    if (engine::Text* label = lbNotify.get()) {
        label->SetText(text);
    }
    co_await engine::EndOfFrame{};
    // The toast may have been destroyed during the wait, so it is fetched again before use.
    toast = objNotify.get();
    if (toast == nullptr) {
        co_return;
    }
    toast->SetAlpha(1.0f);
    // The delay and the fade add up to the move's length, 1.125 + 0.375 = 1.5 seconds, so the
    // toast is fully faded just as OnComplete calls Begin.
    engine::Tween::Fade(*toast, 0.0f, kToastFadeSeconds).SetDelay(kToastFadeDelay);
    const engine::Ref<TopScene> self(this);
    // The move is relative: from the start height 235 it rises by 50 and ends at 285. Setting the
    // start position above is what keeps repeated toasts from climbing higher each time.
    engine::Tween::LocalMove(toast->transform(), {0.0f, kToastRise, 0.0f}, kToastSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) {
                self->Begin();
            }
        });
}

// The toast on screen has gone: the next one, or rest.
void TopScene::Begin() {
    if (engine::Text* label = lbNotify.get()) {
        label->SetText("");
    }
    // Start may have emptied the queue meanwhile, and pop_front on an empty deque is undefined.
    if (!qNotify.empty()) {
        qNotify.pop_front();
    }
    engine::CanvasGroup* toast = objNotify.get();
    if (toast == nullptr) {
        return;
    }
    if (qNotify.empty()) {
        toast->gameObject().SetActive(false);
        return;
    }
    // The object stays active between two toasts, so a Notify in that gap queues its text and does
    // not start a second coroutine.
    StartCoroutine(ShowToast(qNotify.front()));
}

void TopScene::ShowInternetPopup() {
    if (NoInternetPopup* popup = internetPopup.get()) {
        popup->Open();
    }
}

void TopScene::HideInternetPopup() {
    if (NoInternetPopup* popup = internetPopup.get()) {
        popup->OnClose();
    }
}

bool TopScene::IsInternetPopupEnable() const {
    const NoInternetPopup* popup = internetPopup.get();
    return popup != nullptr && popup->IsShowing();
}

// Each reference held by this class needs a line here; a new Ref field must be added too, or a
// copy would keep pointing at the source's object.
void TopScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    lbNotify = remap.Remap(lbNotify);
    objNotify = remap.Remap(objNotify);
    internetPopup = remap.Remap(internetPopup);
}

void TopScene::BuildScene() {
    engine::GameObject& root = engine::GameObject::Create(std::string(kTopSceneName));
    root.AddComponent<ZebRoot>();
    engine::Canvas& canvas = MenuLayout::MakeCanvas(root, "Canvas", kSortingOrder);
    // The toast: a dark strip with one line, in the upper middle; it never takes a press.
    engine::RectTransform& strip =
        MenuLayout::MakeRect(canvas.gameObject(), "Notify", {{0.5f, 0.5f}, {0.5f, 0.5f}});
    // Both anchors are the same centre point, so the strip has no size of its own and this gives
    // all of it.
    strip.SetSizeDelta({760.0f, 64.0f});
    // The group sits on the strip, above both background and label, so one alpha fades the two
    // together.
    auto& group = strip.gameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    MenuLayout::MakePanel(strip.gameObject(), "Background", {},
                          engine::Color{0.05f, 0.05f, 0.08f, 0.85f})
        .SetRaycastTarget(false);
    engine::Text& label = MenuLayout::MakeLabel(strip.gameObject(), "Text", {}, "", 28);
    engine::GameObject& controllerObject = engine::GameObject::Create("TopScene");
    controllerObject.transform().SetParent(&root.transform(), false);
    // Awake uses none of the references set below, but Start does, so they are filled in right
    // here.
    auto& top = controllerObject.AddComponent<TopScene>();
    top.lbNotify = label;
    top.objNotify = group;
    top.internetPopup = NoInternetPopup::Build(root);
}

void TopScene::RegisterScene() {
    engine::SceneManager::RegisterScene(std::string(kTopSceneName),
                                        [](engine::Scene&) { BuildScene(); });
}
