#pragma once
// The top overlay's no-internet popup as the services reach it (show, hide, is it up). The
// overlay installs its popup as the view when it starts and takes it out when it goes; without
// one (a race started straight from the command line, a test) the popup opens as the
// navigation's popup "NoInternetPopup" when a navigation manager exists, and its state is kept
// here.
#include <memory>

class IInternetPopupView {
public:
    virtual ~IInternetPopupView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() const = 0;
};

class InternetPopup {
public:
    static void Show();
    static void Hide();
    static bool IsShowing();
    // Not owned: the view takes itself out before it goes. None gives the navigation popup back.
    static void SetView(IInternetPopupView* view);
    static IInternetPopupView* View();
};
