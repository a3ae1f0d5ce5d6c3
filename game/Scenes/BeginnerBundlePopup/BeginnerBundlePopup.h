#pragma once
// "BeginnerBundlePopup": the beginner bundle offered from home and the garage. Showing it keeps
// home from offering it again by itself for DelayBeginnerBundlePopup seconds.
#include "game/Scenes/ShopScene/BundleOfferPopup.h"

class BeginnerBundlePopup final : public BundleOfferPopup {
public:
    static constexpr int kBundleId = 8101;

    BeginnerBundlePopup();
    void OnEnable() override;

    static void BuildScene();
    static void RegisterScene();
};
