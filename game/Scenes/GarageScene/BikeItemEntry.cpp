/*
 * Shows one bike row as a list tile and reports a click on it through a stored callback. Init
 * hands over the row and the callback and draws the tile; afterwards a selection notice refreshes
 * just the two marks, and an unlock notice for this bike redraws the whole tile. Ownership,
 * selection and current bike are read from the profile at each refresh, so the tile holds no copy
 * of them that could go stale.
 */
#include "game/Scenes/GarageScene/BikeItemEntry.h"

#include "engine/core/Instantiate.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace

// Subscribing here rather than in OnEnable keeps the tile listening while it is disabled.
void BikeItemEntry::Awake() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::UpdateSelectedBike,
            NotificationCenter::UpdateDelegator::Of(*this, &BikeItemEntry::OnUpdateSelectedBike));
    bus.Add(NT::OnUnlockBike,
            NotificationCenter::Delegator::Of(*this, &BikeItemEntry::OnUnlockBike));
    subscribed_ = true;
}

void BikeItemEntry::OnDestroy() {
    // A tile whose Awake never ran has nothing to remove.
    if (!subscribed_) {
        return;
    }
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::UpdateSelectedBike, NotificationCenter::UpdateDelegator::Of(
                                           *this, &BikeItemEntry::OnUpdateSelectedBike));
    bus.Remove(NT::OnUnlockBike,
               NotificationCenter::Delegator::Of(*this, &BikeItemEntry::OnUnlockBike));
}

void BikeItemEntry::OnEnable() {
    // A fresh copy is enabled before Init has given it a row, so there may be nothing to draw yet.
    if (_data) {
        UpdateUI();
    }
}

void BikeItemEntry::Init(std::shared_ptr<const Data::Model::Bike> bike, Callback onSelect) {
    _data = std::move(bike);
    callback = std::move(onSelect);
    UpdateUI();
}

void BikeItemEntry::UpdateUI() {
    if (!_data) {
        return;
    }
    UpdateRarityLabel();
    if (engine::Image* avatar = bikeAvatar.get(); avatar && !_data->Icon().empty()) {
        avatar->SetSprite(_data->Icon());
    }
    if (engine::Text* name = nameLabel.get()) {
        name->SetText(_data->Name());
    }
    Show(lockedObject, !UserInfo::Instance().IsOwnedBike(_data->id()));
    UpdateSelectedUI();
}

// The two marks are independent: with bike 3 selected and bike 2 current, tile 3 shows one and
// tile 2 the other.
void BikeItemEntry::UpdateSelectedUI() {
    if (!_data) {
        return;
    }
    const UserInfo& profile = UserInfo::Instance();
    Show(selectedObject, _data->id() == profile.selectedBikeID);
    Show(currentSelectObject, _data->id() == profile.currentBikeID);
}

void BikeItemEntry::UpdateRarityLabel() {
    const auto rarity = _data ? _data->Rarity.get() : nullptr;
    if (!rarity) {
        return;
    }
    if (engine::Text* label = rarityLabel.get()) {
        label->SetText(rarity->Name());
    }
    if (engine::Image* background = rarityBg.get(); background && !rarity->Background.empty()) {
        background->SetSprite(rarity->Background);
    }
}

void BikeItemEntry::OnSelectItem() {
    if (callback && _data) {
        callback(_data->id(), GetComponent<engine::RectTransform>());
    }
}

void BikeItemEntry::OnUnlockBike(const NotificationData& data) {
    // Has comes before GetInt so that a notice without a bike id is ignored.
    if (_data && data.Has("bikeID") && data.GetInt("bikeID") == _data->id()) {
        UpdateUI();
    }
}

void BikeItemEntry::OnUpdateSelectedBike() {
    UpdateSelectedUI();
}

// Row and callback are not remapped; Init sets them on each copy.
void BikeItemEntry::RemapReferences(const engine::ObjectRemap& remap) {
    rarityLabel = remap.Remap(rarityLabel);
    lockedObject = remap.Remap(lockedObject);
    selectedObject = remap.Remap(selectedObject);
    currentSelectObject = remap.Remap(currentSelectObject);
    bikeAvatar = remap.Remap(bikeAvatar);
    rarityBg = remap.Remap(rarityBg);
    nameLabel = remap.Remap(nameLabel);
}
