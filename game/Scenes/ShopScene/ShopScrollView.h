#pragma once
// On the shop's horizontal scroll view: every showing starts at the left end (the bundles).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

class ShopScrollView final : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // Set from the start and never cleared: every showing goes back to the left.
    bool _firstLoad = true;
};
