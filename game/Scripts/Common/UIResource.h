#pragma once
// The cash counter: shows the profile's cash grouped by thousands and, when the sheet knows the
// resource, its icon. While enabled it follows the bus's "UpdateResource" posts for its id; a
// disabled counter keeps its last amount until it is enabled again. The animated variant
// counts up (or down) from the amount it showed to the new one on real time, with a pop.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/Scripts/Common/NotificationData.h"

class UIResource : public engine::Behaviour {
public:
    enum class ID : int { Cash = 1000 };

    bool isUpdateResourceOnEnable = true;
    ID type = ID::Cash;
    engine::Ref<engine::Image> icon;
    bool isAnim = false;
    int pre_value = 0;
    bool isUseSpriteAsset = false;
    engine::Ref<engine::Text> numLb;
    bool firstLoad = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateResource(const NotificationData& data);
    void UpdateUI(int id);
    std::string UseSpriteAsset(const std::string& sprite) const;

    static constexpr float CountSeconds = 0.75f;
    static constexpr float PopSeconds = 0.25f;

private:
    void ShowAmount(int amount);
    void CountTo(int amount);
    bool hasShown_ = false;
    int shownAmount_ = 0;
    engine::Tween count_;
    engine::Sequence pop_;
};
