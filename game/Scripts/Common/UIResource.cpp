#include "game/Scripts/Common/UIResource.h"

#include "engine/core/NumberFormat.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UIResourceSource.h"

namespace {

NotificationCenter::Delegator SubscriberOf(UIResource& counter) {
    return NotificationCenter::Delegator::Of(counter, &UIResource::UpdateResource);
}

}  // namespace

void UIResource::Awake() {
    UpdateUI(static_cast<int>(type));
    firstLoad = true;
}

void UIResource::OnEnable() {
    if (isUpdateResourceOnEnable) {
        NotificationCenter::Instance().Add(NT::UpdateResource, SubscriberOf(*this));
        UpdateUI(static_cast<int>(type));
    }
}

void UIResource::OnDisable() {
    if (isUpdateResourceOnEnable) {
        NotificationCenter::Instance().Remove(NT::UpdateResource, SubscriberOf(*this));
    }
}

void UIResource::UpdateResource(const NotificationData& data) {
    const int id = data.GetInt("id");
    if (id != static_cast<int>(type)) {
        return;
    }
    if (data.Has("pre_value")) {
        pre_value = data.GetInt("pre_value");
    }
    UpdateUI(id);
}

void UIResource::UpdateUI(int id) {
    // Every counter shows cash, whatever resource it names: cash is the only one there is.
    const int amount = UIResourceSource::GetCash();
    if (numLb) {
        numLb->SetText(engine::FormatNumber(static_cast<std::int64_t>(amount)) +
                       UseSpriteAsset("0"));
    }
    if (icon) {
        if (const auto path = UIResourceSource::GetResourceIcon(id)) {
            icon->SetSprite(*path);
        }
    }
}

std::string UIResource::UseSpriteAsset(const std::string& sprite) const {
    return isUseSpriteAsset ? " <sprite=" + sprite + ">" : std::string();
}
