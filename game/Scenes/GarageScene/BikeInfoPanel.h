#pragma once
// The panel of the bike on view: its name, icon, rarity (label, background and pips) and its
// power rate against the bike's maximum. Follows the bike on view and every upgrade while shown.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/Bike.h"
#include "game/Scenes/GarageScene/RarityContainer.h"

class NotificationData;
class UserBikeData;

class BikeInfoPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> bikeName;
    engine::Ref<engine::Image> bikeAvatar;
    engine::Ref<engine::Image> rarityBg;
    engine::Ref<engine::Text> rarityLabel;
    engine::Ref<engine::Text> powerRateLabel;
    engine::Ref<RarityContainer> rarityContainer;
    std::shared_ptr<const Data::Model::Bike> currentBike;

    void OnUpdateSelectedBike();
    void UpdateCurrentBikeUI();
    void OnUpgradeStat(const NotificationData& data);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // The profile's record of the bike on view, or none when the profile holds none.
    const UserBikeData* userBikeData() const;
};
