#pragma once
// The experience widget: the player's level for an XP total, the share of that level reached
// on a gauge, the total and what is left to the next level. At the curve's top (no XP between
// one level and the next) the gauge stands full and nothing is left, never a division by zero.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"

namespace VOXA {

class XPGauge : public engine::Behaviour {
public:
    engine::Ref<Gauge> gauge;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> totalXpText;
    engine::Ref<engine::Text> xpToNextLevelText;

    struct Reading {
        int level = 1;
        // 0..1 of the way from this level's XP to the next level's.
        float fraction = 0.0f;
        int toNextLevel = 0;
    };
    static Reading Read(int xp);

    void SetValue(int xp);
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
