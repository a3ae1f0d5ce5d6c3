#pragma once
// One tile of the garage's bike list, made from the template "UI/Garage/BikeItem": the bike's
// icon and name on its rarity's background, a lock while the profile does not own it, and marks
// for the bike on view and the current bike. Choosing it calls back with its bike id.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Data/Model/Bike.h"

class NotificationData;

class BikeItemEntry final : public engine::Behaviour {
public:
    using Callback = std::function<void(int bikeID, engine::RectTransform* tile)>;

    static constexpr const char* kTemplatePath = "UI/Garage/BikeItem";

    engine::Ref<engine::Text> rarityLabel;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::GameObject> currentSelectObject;
    engine::Ref<engine::Image> bikeAvatar;
    engine::Ref<engine::Image> rarityBg;
    engine::Ref<engine::Text> nameLabel;
    Callback callback;

    const std::shared_ptr<const Data::Model::Bike>& data() const { return _data; }

    void Init(std::shared_ptr<const Data::Model::Bike> bike, Callback onSelect);
    void UpdateUI();
    void UpdateSelectedUI();
    void UpdateRarityLabel();
    void OnSelectItem();
    void OnUnlockBike(const NotificationData& data);
    void OnUpdateSelectedBike();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::shared_ptr<const Data::Model::Bike> _data;
    bool subscribed_ = false;
};
