#pragma once
// A badge view: shows the bus's count for its badge kind as a number badge or a plain dot, and
// hides its children while the count is 0. It subscribes at wake-up and unsubscribes when
// destroyed (not when disabled), so a disabled badge keeps following its count.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Common/BadgeType.h"

class UIBadge : public engine::Behaviour {
public:
    BadgeType type = BadgeType::None;
    bool isNumbNotify = false;
    engine::Ref<engine::Text> numLb;
    engine::Ref<engine::Image> badgeBgSprite;
    engine::Ref<engine::GameObject> redNotice;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void OnUpdateBadge(int count);
    virtual void Hide();
    virtual void Show();
    // Re-reads the kind's count, as when the badge is enabled.
    void ForceUpdate();
    bool isHidden() const { return _isHide; }

private:
    void SetChildrenActive(bool active);
    bool _isHide = false;
};
