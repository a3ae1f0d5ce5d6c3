#pragma once
// The rewarded ad format on the mediation manager's object: set-up, loading with the retry
// delay, and the show whose callback gets true once the reward is earned, false when the ad
// cannot show or is closed before its reward: exactly one answer per show.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace QuenloSDK {

class Rewarded final : public engine::Behaviour {
public:
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewarded(std::function<void(bool)> callBack);
    bool isInit() const { return _isInit; }
    int retryAttempt() const { return _retryAttempt; }
    const std::string& adUnitId() const { return _adUnitId; }

private:
    void CallBack(bool success);
    std::string _adUnitId;
    int _retryAttempt = 0;
    std::function<void(bool)> _callBack;
    bool _isInit = false;
};

}  // namespace QuenloSDK
