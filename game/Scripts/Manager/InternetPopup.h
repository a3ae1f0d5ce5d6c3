#pragma once
// The top overlay's no-internet popup as the services reach it (show, hide, is it up). The
// overlay's screen installs its own view; until then the popup opens as the navigation's popup
// "NoInternetPopup" when a navigation manager exists, and its state is kept here.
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
    // Not owned; none gives the navigation popup back.
    static void SetView(IInternetPopupView* view);
};
