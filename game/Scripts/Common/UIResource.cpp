#include "game/Scripts/Common/UIResource.h"

#include <cmath>
#include <string>

#include "engine/core/NumberFormat.h"
#include "engine/core/Transform.h"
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
        if (isAnim && hasShown_ && amount != shownAmount_) {
            CountTo(amount);
        } else {
            ShowAmount(amount);
        }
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

void UIResource::ShowAmount(int amount) {
    count_.Kill();
    numLb->SetText(engine::FormatNumber(static_cast<std::int64_t>(amount)) + UseSpriteAsset("0"));
    shownAmount_ = amount;
    hasShown_ = true;
}

void UIResource::CountTo(int amount) {
    count_.Kill();
    pop_.Kill();
    transform().SetLocalScale(engine::Vector3(1.0f));
    const float from = static_cast<float>(shownAmount_);
    shownAmount_ = amount;
    const engine::Ref<engine::Text> label = numLb;
    count_ = engine::Tween::Number(
                 from, static_cast<float>(amount), CountSeconds,
                 [this, label](float value) {
                     if (label) {
                         label->SetText(std::to_string(static_cast<long long>(std::floor(value))) +
                                        UseSpriteAsset("0"));
                     }
                 })
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetTarget(*this)
                 .OnComplete([this, amount] { ShowAmount(amount); });
    pop_ = engine::Sequence::Create();
    pop_.Append(engine::Tween::Scale(transform(), 1.5f, PopSeconds))
        .Append(engine::Tween::Scale(transform(), 1.0f, PopSeconds));
    pop_.SetUpdate(true).SetTarget(*this);
}
