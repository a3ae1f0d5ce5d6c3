/*
 * Shows and hides the popup by switching its canvas and container, and checks the connection on
 * each close. Open freezes time; OnClose settles the time scale, asks the watchdog, or
 * InternetUtils when there is none, and starts ReopenAfterWait if the connection is missing. That
 * routine calls Open again, so the cycle goes on until a check succeeds. The canvas's enabled
 * state, not isShowing, decides whether Open and OnClose act. Init sets the sorting order and puts
 * the popup in its hidden state.
 */
#include "game/Scenes/NoInternetPopup/NoInternetPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/TopScene/MenuLayout.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/Manager/InternetWatchdog.h"

namespace {

bool IsCurrentPopup(const char* name) {
    const ZebSceneManager* navigation = ZebSceneManager::Instance();
    return navigation != nullptr && navigation->IsCurrentPopup(name);
}

}  // namespace

// A missing canvas counts as hidden. OnClose then returns early, which is why it can use the
// canvas further down without another null check.
bool NoInternetPopup::CanvasEnabled() const {
    const engine::Canvas* drawn = canvas.get();
    return drawn != nullptr && drawn->enabled();
}

void NoInternetPopup::Init() {
    isShowing = false;
    if (engine::Canvas* drawn = canvas.get()) {
        drawn->SetSortingOrder(kSortingOrder);
        drawn->SetEnabled(false);
    }
    if (engine::GameObject* content = container.get()) {
        content->SetActive(false);
    }
}

void NoInternetPopup::Open() {
    // The canvas is already disabled when OnClose calls CheckNow, so the first test alone would
    // let a call from there through; _closing stops it and leaves the return to the timed routine.
    if (CanvasEnabled() || _closing) {
        return;
    }
    engine::Time::SetTimeScale(0.0f);
    isShowing = true;
    engine::Log::Info("InternetPopup - Open");
    UISounds::PlaySound(Constants::ShowPopupSound);
    if (engine::Canvas* drawn = canvas.get()) {
        drawn->SetEnabled(true);
    }
    if (engine::GameObject* content = container.get()) {
        content->SetActive(true);
    }
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->HideMrec();
    }
}

void NoInternetPopup::OnClose() {
    if (!CanvasEnabled()) {
        return;
    }
    // What lies beneath decides the time scale. Over the pause popup it is left at the 0 that Open
    // set, so the race does not start running behind the menu; with neither popup there it goes
    // back to 1.
    if (IsCurrentPopup(ScenePath::TutorialPopup)) {
        // The tutorial decides its own time scale.
        NotificationCenter::Instance().Post(NT::OnInternetCheckTS);
    } else if (!IsCurrentPopup(ScenePath::PausePopup)) {
        engine::Time::SetTimeScale(1.0f);
    }
    engine::Log::Info("InternetPopup - Close");
    canvas->SetEnabled(false);
    if (engine::GameObject* content = container.get()) {
        content->SetActive(false);
    }
    UISounds::PlaySound(Constants::HidePopupSound);

    // Set only by the check made without a watchdog. In that case isShowing stays true and the
    // MREC is not resumed during the wait, as the popup is about to return.
    bool lost = false;
    if (InternetWatchdog* watchdog = InternetWatchdog::TryGetInstance()) {
        if (!watchdog->IsConnectedToInternet()) {
            _closing = true;
            // Runs between the two changes of _closing, so the flag covers just what happens
            // inside this call.
            watchdog->CheckNow();
            _closing = false;
            engine::Log::Info("Open NoInternetPopup");
            // A wait still pending from an earlier close is stopped first, so two reopen timers
            // never run side by side.
            StopCoroutine(_reopen);
            _reopen = StartCoroutine(ReopenAfterWait(true));
        }
    } else if (!InternetUtils::IsInternetEnabled(false)) {
        lost = true;
        StopCoroutine(_reopen);
        _reopen = StartCoroutine(ReopenAfterWait(false));
    }
    if (!lost) {
        isShowing = false;
        if (QuenloSDK::MediationManager* mediation =
                QuenloSDK::MediationManager::TryGetInstance()) {
            mediation->ResumeMrec();
        }
    }
}

engine::Routine NoInternetPopup::ReopenAfterWait(bool askWatchdog) {
    // Real time: the game is usually frozen at this moment.
    co_await engine::WaitRealSeconds{kReopenSeconds};
    // The connection may have come back during the wait, and then the popup stays closed. Without
    // the watchdog nothing is asked here: the popup returns after the wait and its next close
    // checks again.
    if (askWatchdog) {
        const InternetWatchdog* watchdog = InternetWatchdog::TryGetInstance();
        if (watchdog == nullptr || watchdog->IsConnectedToInternet()) {
            co_return;
        }
    }
    // If something else has shown the popup during the wait, Open finds the canvas enabled and
    // returns.
    Open();
}

void NoInternetPopup::OnDestroy() {
    // Clears the registration only while it still points here, so destroying this popup does not
    // unhook another one installed since. Left in place, the pointer would outlive the object.
    if (InternetPopup::View() == this) {
        InternetPopup::SetView(nullptr);
    }
}

void NoInternetPopup::RemapReferences(const engine::ObjectRemap& remap) {
    engine::Behaviour::RemapReferences(remap);
    canvas = remap.Remap(canvas);
    container = remap.Remap(container);
}

NoInternetPopup& NoInternetPopup::Build(engine::GameObject& parent) {
    engine::Canvas& ownCanvas = MenuLayout::MakeCanvas(parent, "NoInternetPopup", kSortingOrder);
    engine::GameObject& root = ownCanvas.gameObject();
    auto& popup = root.AddComponent<NoInternetPopup>();
    popup.canvas = ownCanvas;
    engine::GameObject& content =
        MenuLayout::MakePanel(root, "Container", {}, engine::Color{0.0f, 0.0f, 0.0f, 0.6f})
            .gameObject();
    popup.container = content;
    engine::GameObject& panel =
        MenuLayout::MakePanel(content, "Panel", {{0.3f, 0.3f}, {0.7f, 0.7f}},
                              engine::Color{0.08f, 0.09f, 0.13f, 0.97f})
            .gameObject();
    MenuLayout::MakeLabel(panel, "Title", {{0.0f, 0.7f}, {1.0f, 0.95f}}, "NO INTERNET", 40)
        .SetFontStyle(engine::FontStyle::Bold);
    MenuLayout::MakeLabel(panel, "Message", {{0.06f, 0.38f}, {0.94f, 0.7f}},
                          "Races and rewards need a connection.\nCheck your network and try again.",
                          24);
    // The button keeps a Ref and not a plain reference, so a click that comes after the popup is
    // gone gets null and does nothing.
    const engine::Ref<NoInternetPopup> self(popup);
    MenuLayout::MakeButton(panel, "CloseButton", {{0.3f, 0.08f}, {0.7f, 0.3f}}, "OK", [self] {
        if (NoInternetPopup* open = self.get()) {
            open->OnClose();
        }
    });
    return popup;
}
