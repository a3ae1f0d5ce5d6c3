#pragma once
// The home screen's free-cash button: one rewarded ad for the constant CashAdReward in cash,
// shown in the reward popup. A failed ad gives nothing (the game-flow service has said why).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class BtnAdRewardCash final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> cashLb;

    void Awake() override;
    void OnClick();
    void RemapReferences(const engine::ObjectRemap& remap) override;
};
