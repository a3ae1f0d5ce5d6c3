/*
 * Each tile reports its own tap through the callback given to Init, and redraws its marks when a
 * message names the skin on view or the one unlocked. Tiles do not know each other: all hear the
 * same selection message, and each compares the id with its own, so the old tile loses its border
 * as the new one gains it. Ownership is read from the bike record at each redraw and is not stored
 * in the tile.
 */
#include "game/Scenes/CustomizeScene/SkinItem.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UIButton.h"
#include "game/Scripts/User/UserInfo.h"

namespace {
using Center = NotificationCenter;
}  // namespace

void SkinItem::Awake() {
    CustomizeBaseItem::Awake();
    // Wired on each tile made from the template, so the click reaches this tile.
    if (auto* button = GetComponent<UIButton>()) {
        const engine::Ref<SkinItem> self(this);
        button->onClick.AddListener([self] {
            if (self) {
                self->OnSelectItem();
            }
        });
    }
    // Subscribed from Awake to OnDestroy, not by enabling, so a tile that is switched off still
    // follows the selection.
    Center::Instance().Add(NT::OnSelectSkin, Center::Delegator::Of(*this, &SkinItem::OnSelectSkin));
    Center::Instance().Add(NT::OnUnlockSkin, Center::Delegator::Of(*this, &SkinItem::OnUnlockSkin));
}

void SkinItem::OnDestroy() {
    CustomizeBaseItem::OnDestroy();
    Center::Instance().Remove(NT::OnSelectSkin,
                              Center::Delegator::Of(*this, &SkinItem::OnSelectSkin));
    Center::Instance().Remove(NT::OnUnlockSkin,
                              Center::Delegator::Of(*this, &SkinItem::OnUnlockSkin));
}

void SkinItem::OnEnable() {
    CustomizeBaseItem::OnEnable();
    // A tile can be enabled before Init has given it a skin; there is nothing to draw then.
    if (_data) {
        UpdateUI(-1);
    }
}

void SkinItem::Init(std::shared_ptr<const Data::Model::BikeSkin> data, int userBikeId,
                    Callback onSelect) {
    // The arguments are moved into the base, so the code below must read _data and not data.
    CustomizeBaseItem::Init(std::move(data), userBikeId, std::move(onSelect));
    engine::Image* image = marks.icon.get();
    if (image == nullptr || !_data) {
        return;
    }
    const std::string& path = _data->Icon();
    if (path.empty() || !engine::Resources::Has(path)) {
        // The template's sprite stays; the tile is still usable.
        engine::Log::Error("SkinItem Init icon: " + path);
        return;
    }
    image->SetSprite(path);
}

void SkinItem::OnSelectItem() {
    if (callback && _data) {
        callback(_data->id(), GetComponent<engine::RectTransform>());
    }
}

// An id of -1 stands for the skin equipped on the bike; other values are taken as the skin on
// view. With skin 3 equipped, -1 puts the border on tile 3, while 5 puts it on tile 5 even if that
// one is still locked. Without a bike record the tile is drawn as locked.
void SkinItem::UpdateUI(int selectedId) {
    if (!_data) {
        return;
    }
    const UserBikeData* record = UserInfo::Instance().GetBikeById(userBikeID);
    const int onView = selectedId == -1 ? (record ? record->SelectedSkinID : 0) : selectedId;
    const int id = _data->id();
    marks.Draw(onView == id, record != nullptr && record->IsOwnedSkin(id));
}

void SkinItem::OnSelectSkin(const NotificationData& data) {
    if (data.Has("skinID")) {
        UpdateUI(data.GetInt("skinID"));
    }
}

void SkinItem::OnUnlockSkin(const NotificationData& data) {
    // Only the tile of the unlocked skin redraws, since no other tile's lock has changed.
    if (_data && data.Has("skinID") && data.GetInt("skinID") == _data->id()) {
        UpdateUI(-1);
    }
}

void SkinItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        const TileMarks marks = BuildTileTemplate(root, 150.0f);
        // The marks point at the template's own children; RemapReferences carries them over for
        // the tiles made from it.
        root.AddComponent<SkinItem>().marks = marks;
    });
}
