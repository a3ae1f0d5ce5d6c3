#pragma once
// The persistent top overlay "TopScene": the toasts, the top bar of the menu screens and the
// no-internet popup, over every screen for the whole run.
#include <string>

#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class TopScene : public ZebController {
public:
    // The overlay once loaded, or none.
    static TopScene* Instance();

    // Queues a toast.
    void Notify(const std::string& text);
    void ShowInternetPopup();
    void HideInternetPopup();
    bool IsInternetPopupEnable() const;
};
