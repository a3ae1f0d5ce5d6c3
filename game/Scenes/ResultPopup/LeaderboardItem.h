#pragma once
// One row of the race standings: place, rider, bike power, time and reward, coloured as the
// player's row or an opponent's.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VOXA {
class VOXAEntity;
}

class LeaderboardItem : public engine::Behaviour {
public:
    struct VisualInfo {
        engine::Color bg;
        engine::Color fontColor;
        engine::Color currency;
        float fontSize = 24.0f;
    };

    engine::Ref<engine::Text> posText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> iconFlag;
    engine::Ref<engine::Image> iconCurrency;
    VisualInfo player{
        {0.95f, 0.7f, 0.15f, 0.9f}, {0.1f, 0.08f, 0.02f, 1.0f}, {0.1f, 0.08f, 0.02f, 1.0f}, 26.0f};
    VisualInfo opponent{
        {0.12f, 0.14f, 0.2f, 0.9f}, {0.92f, 0.94f, 0.97f, 1.0f}, {1.0f, 0.84f, 0.3f, 1.0f}, 24.0f};

    void Awake() override;
    void SetData(const VOXA::VOXAEntity& entity);
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // The five texts in the order pos, name, power, time, reward.
    std::vector<engine::Ref<engine::Text>> _texts;
};
