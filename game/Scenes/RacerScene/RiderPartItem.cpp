/*
 * Keeps one part's tile in step with the player's profile. Init takes the part and the click
 * callback and sets the icon. A click leaves through the callback, and the OnSelectRiderPart
 * notification that the list then posts reaches the subscribed tiles, which redraw their marks in
 * UpdateUI. The subscriptions last from Awake to OnDestroy, not just while the tile is enabled.
 */
#include "game/Scenes/RacerScene/RiderPartItem.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UIButton.h"
#include "game/Scripts/User/UserInfo.h"

namespace {
using Center = NotificationCenter;
}  // namespace

void RiderPartItem::Awake() {
    CustomizeBaseItem::Awake();
    // Wired on each tile made from the template, so the click reaches this tile.
    if (auto* button = GetComponent<UIButton>()) {
        const engine::Ref<RiderPartItem> self(this);
        button->onClick.AddListener([self] {
            if (self) {
                self->OnSelectItem();
            }
        });
    }
    Center& bus = Center::Instance();
    bus.Add(NT::OnSelectRiderPart, Center::Delegator::Of(*this, &RiderPartItem::OnSelectRiderPart));
    bus.Add(NT::OnUnlockRiderPart, Center::Delegator::Of(*this, &RiderPartItem::OnUnlockRiderPart));
}

void RiderPartItem::OnDestroy() {
    CustomizeBaseItem::OnDestroy();
    Center& bus = Center::Instance();
    bus.Remove(NT::OnSelectRiderPart,
               Center::Delegator::Of(*this, &RiderPartItem::OnSelectRiderPart));
    bus.Remove(NT::OnUnlockRiderPart,
               Center::Delegator::Of(*this, &RiderPartItem::OnUnlockRiderPart));
}

void RiderPartItem::OnEnable() {
    CustomizeBaseItem::OnEnable();
    // A new tile can be enabled before Init has given it a part, and then there is nothing to draw
    // yet.
    if (_data) {
        UpdateUI(-1);
    }
}

void RiderPartItem::Init(std::shared_ptr<const Data::Model::RiderPart> data, Callback onSelect) {
    CustomizeBaseItem::Init(std::move(data), std::move(onSelect));
    engine::Image* image = marks.icon.get();
    if (image == nullptr || !_data) {
        return;
    }
    // Read from _data, because the parameter was moved from above and may be empty.
    const std::string& path = _data->Icon();
    // A missing icon is logged and the sprite left as it was; the tile still works.
    if (path.empty() || !engine::Resources::Has(path)) {
        engine::Log::Error("RiderPartItem Init icon: " + path);
        return;
    }
    image->SetSprite(path);
}

void RiderPartItem::OnSelectItem() {
    if (callback && _data) {
        callback(_data->id(), GetComponent<engine::RectTransform>());
    }
}

void RiderPartItem::UpdateUI(int selectedId) {
    if (!_data) {
        return;
    }
    const UserInfo& profile = UserInfo::Instance();
    const int id = _data->id();
    // An id of -1 means the profile's own selection. With part 7 selected, UpdateUI(-1) marks tile
    // 7, while UpdateUI(9) marks tile 9 even if part 9 is not owned.
    const int onView = selectedId == -1 ? profile.GetSelectedRiderPart(_data->Type) : selectedId;
    marks.Draw(onView == id, profile.IsOwnedRiderPart(id));
}

void RiderPartItem::OnSelectRiderPart(const NotificationData& data) {
    if (data.Has("partID")) {
        UpdateUI(data.GetInt("partID"));
    }
}

void RiderPartItem::OnUnlockRiderPart(const NotificationData& data) {
    // Only the unlocked part's own tile redraws.
    if (_data && data.Has("partID") && data.GetInt("partID") == _data->id()) {
        UpdateUI(-1);
    }
}

void RiderPartItem::RegisterTemplate() {
    // RiderPartEntry::InitList loads the template by this path, so this must run before a list is
    // built, or the list stays empty.
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<RiderPartItem>().marks = BuildTileTemplate(root, 150.0f);
    });
}
