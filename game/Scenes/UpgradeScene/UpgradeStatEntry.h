#pragma once
// The upgrade panel of the stat on view: the next level's price, the power rate now and after
// it, the upgrade button, and, once the bike is fully upgraded with the bike sequence on, the
// way to the next bike of the sequence. Levels stop at 5; a bike whose price cannot be worked
// out (no sheet or rarity row) is never upgraded for nothing: the upgrade is refused.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/UpgradeBikeType.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/Common/UIButton.h"
#include "game/Scripts/User/UserBikeData.h"

class UpgradeStatEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Image> upgradeIcon;
    engine::Ref<engine::Text> upgradePrice;
    engine::Ref<UIButton> upgradeButton;
    engine::Ref<UIButton> buyNewBikeButton;
    engine::Ref<engine::GameObject> upgradeMaxStatus;
    engine::Ref<engine::GameObject> powerRateGO;
    engine::Ref<engine::Text> currentPRLabel;
    engine::Ref<engine::Text> nextPRLabel;
    UpgradeBikeType statType = UpgradeBikeType::MaxSpeed;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void UpdateUI();
    void UpdateIcon();
    void UpdatePowerRateLabels();
    void UpdateUpgradeStatus();
    void UpdateUpgradePrice();
    void OnChangeUpgradeType(const NotificationData& data);
    void OnTutorialComplete(const NotificationData& data);
    // The upgrade button.
    void OnUpgradeStat();
    // The buy-new-bike button.
    void OnBuyNewBike();

    int price() const { return price_; }
    // Whether the price of the next level comes from the bike's sheet and rarity rows.
    bool priceKnown() const { return priceKnown_; }
    // The profile's record of the current bike, looked up each time.
    UserBikeData* userBikeData() const;

private:
    void Redraw();

    int price_ = 0;
    bool priceKnown_ = false;
    bool isInitialized_ = false;
};
