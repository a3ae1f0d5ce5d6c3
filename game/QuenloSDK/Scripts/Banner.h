#pragma once
// The bottom banner on the mediation manager's object: made at its position, shown at once, and
// shown or hidden on the screens' wish (remembered in cacheShow; a temporary hide keeps it).
#include <string>

#include "engine/core/Behaviour.h"

namespace QuenloSDK {

class Banner final : public engine::Behaviour {
public:
    void InitializeBannerAds(bool isAdaptive, const std::string& position);
    void ShowBanner(bool isEnable, bool isCache);
    float GetBannerHeight() const { return 50.0f; }
    bool IsShow() const { return cacheShow; }
    bool isInit() const { return _isInit; }
    bool visible() const { return _visible; }

private:
    std::string _bannerAdUnitId;
    bool _isInit = false;
    bool cacheShow = false;
    bool _visible = false;
};

}  // namespace QuenloSDK
