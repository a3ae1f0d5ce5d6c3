#pragma once
// "NoAdsBundlePopup": the bundle that removes ads, offered from home and after a number of
// interstitials.
#include "game/Scenes/ShopScene/BundleOfferPopup.h"

class NoAdsBundlePopup final : public BundleOfferPopup {
public:
    static constexpr int kBundleId = 8102;

    NoAdsBundlePopup();

    static void BuildScene();
    static void RegisterScene();
};
