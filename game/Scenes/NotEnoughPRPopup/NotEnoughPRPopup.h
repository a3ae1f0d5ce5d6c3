#pragma once
// "NotEnoughPRPopup": opened when the current bike's power rate is below what the player's
// campaign level recommends; shows both figures (refreshed on every open) and lets the player
// close it or play all the same, which leads to the track selection.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scripts/User/UserBikeData.h"

class NotEnoughPRPopup : public ZebController {
public:
    engine::Ref<engine::Text> currentPRLabel;
    engine::Ref<engine::Text> recommendPRLabel;

    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void UpdateUI();
    void OnClose();
    void OnPlayAnyway();

    bool isPlayAnyway() const { return _isPlayAnyway; }

    static void RegisterScene();

private:
    const UserBikeData* _bikeData = nullptr;  // the profile's record of the current bike
    bool _isPlayAnyway = false;
};
