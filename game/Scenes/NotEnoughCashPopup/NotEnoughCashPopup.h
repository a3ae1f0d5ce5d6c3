#pragma once
// "NotEnoughCashPopup": opened when the player lacks cash for a purchase or an upgrade; offers
// the static cash reward for one rewarded ad. Its label is set once, when the popup wakes.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class NotEnoughCashPopup : public ZebController {
public:
    engine::Ref<engine::Text> cashLb;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The ad button: the popup closes whatever the ad's outcome; only a watched ad pays.
    void OnAds();
    void OnClose();

    // Registers the popup's scene under its screen name.
    static void RegisterScene();
};
