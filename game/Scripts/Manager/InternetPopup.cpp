/*
 * Show, Hide and IsShowing go to the installed view when there is one, which then keeps its own
 * state. Otherwise they drive the navigation's popup, with one flag remembering whether it was
 * requested.
 */
#include "game/Scripts/Manager/InternetPopup.h"

#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Common/ScenePath.h"

namespace {

IInternetPopupView*& Installed() {
    static IInternetPopupView* view = nullptr;
    return view;
}
bool& Shown() {
    static bool shown = false;
    return shown;
}

}  // namespace

void InternetPopup::Show() {
    if (IInternetPopupView* view = Installed()) {
        view->Show();
        return;
    }
    // Show can be called again while the popup is up, as each offline check of the watchdog does;
    // the flag keeps a second copy from being opened.
    if (Shown()) {
        return;
    }
    Shown() = true;
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->PopUp(ScenePath::NoInternetPopup);
    }
}

void InternetPopup::Hide() {
    if (IInternetPopupView* view = Installed()) {
        view->Hide();
        return;
    }
    if (!Shown()) {
        return;
    }
    Shown() = false;
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(ScenePath::NoInternetPopup);
    }
}

bool InternetPopup::IsShowing() {
    if (const IInternetPopupView* view = Installed()) {
        return view->IsShowing();
    }
    return Shown();
}

void InternetPopup::SetView(IInternetPopupView* view) {
    Installed() = view;
    // The flag describes the navigation popup alone, so it starts afresh at each change of view.
    Shown() = false;
}

IInternetPopupView* InternetPopup::View() {
    return Installed();
}
