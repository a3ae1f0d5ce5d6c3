#pragma once
// The level pips of an upgrade tab: pip i lights while i is below the level.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

class UpgradeStatLevel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> levelImages;
    engine::Color activeColor{0.353f, 1.0f, 0.788f, 1.0f};
    engine::Color inactiveColor{0.188f, 0.255f, 0.396f, 0.0f};

    void Start() override { UpdateUI(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void SetLevel(int level);
    void UpdateUI();
    int level() const { return _level; }

private:
    int _level = 0;
};
