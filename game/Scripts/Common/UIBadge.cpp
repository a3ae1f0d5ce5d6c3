#include "game/Scripts/Common/UIBadge.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {

NotificationCenter::DelegatorBadge SubscriberOf(UIBadge& badge) {
    return NotificationCenter::DelegatorBadge::Of(badge, &UIBadge::OnUpdateBadge);
}

}  // namespace

void UIBadge::Awake() {
    if (!badgeBgSprite) {
        badgeBgSprite = GetComponentInChildren<engine::Image>(true);
    }
    if (!numLb) {
        numLb = GetComponentInChildren<engine::Text>(true);
    }
    if (type != BadgeType::None) {
        NotificationCenter::Instance().AddBadge(type, SubscriberOf(*this));
    }
    _isHide = false;
    Hide();
}

void UIBadge::OnEnable() {
    ForceUpdate();
}

void UIBadge::OnDestroy() {
    if (type != BadgeType::None) {
        NotificationCenter::Instance().RemoveBadge(type, SubscriberOf(*this));
    }
}

void UIBadge::ForceUpdate() {
    OnUpdateBadge(NotificationCenter::Instance().GetBadgeData(type));
}

void UIBadge::OnUpdateBadge(int count) {
    if (count == 0) {
        Hide();
        return;
    }
    Show();
    if (numLb) {
        numLb->SetText(std::to_string(count));
    }
}

void UIBadge::Hide() {
    if (_isHide) {
        return;
    }
    _isHide = true;
    SetChildrenActive(false);
}

void UIBadge::Show() {
    if (!_isHide) {
        return;
    }
    _isHide = false;
    SetChildrenActive(true);
    if (redNotice) {
        redNotice->SetActive(!isNumbNotify);
    }
}

void UIBadge::SetChildrenActive(bool active) {
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < transform().childCount(); ++i) {
        children.emplace_back(transform().GetChild(i).gameObject());
    }
    for (const auto& child : children) {
        if (child) {
            child->SetActive(active);
        }
    }
}
