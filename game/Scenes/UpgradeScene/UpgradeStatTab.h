#pragma once
// One tab of the upgrade screen, on a toggle: shows its stat's value and level pips for the
// selected bike and redraws when that stat is upgraded.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Data/Model/UpgradeBikeType.h"
#include "game/Scenes/UpgradeScene/UpgradeStatLevel.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/User/UserBikeData.h"

class UpgradeStatTab : public engine::Behaviour {
public:
    UpgradeBikeType statType = UpgradeBikeType::MaxSpeed;
    engine::Ref<engine::Text> amountLabel;
    engine::Ref<UpgradeStatLevel> levelComponent;  // may be absent

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnUpdateSelectedBike();
    void UpdateUI();
    void UpdateLevelBar();
    void OnUpgradeStat(const NotificationData& data);
    void OnChangeUpgradeType(const NotificationData& data);
    // Shows another record (nothing in the game calls it).
    void SetUserBike(int bikeId);

    // The record shown: the profile's, looked up each time so a grown bike list never leaves a
    // stale pointer behind.
    const UserBikeData* userBikeData() const;
    // The toggle on the same object, taken at start (or at first need before it).
    engine::Toggle* toggle();

private:
    int bikeId_ = 0;
    engine::Ref<engine::Toggle> toggle_;
};
