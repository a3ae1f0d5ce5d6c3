#pragma once
// The interstitial ad format on the mediation manager's object: set-up, loading with the capped
// doubling retry delay, the pacing timer (scaled time since the last interstitial closed) and the
// show with its one-shot result callback.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace QuenloSDK {

class Interstitials final : public engine::Behaviour {
public:
    void Update() override;
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void ShowInterstitial(bool isResume, std::function<void(bool)> callBack);
    bool IsPassDelay() const;
    void ResetTimeInter() { _timeInter = 0.0f; }

    bool isInit() const { return _isInit; }
    int retryAttempt() const { return _retryAttempt; }
    float timeInter() const { return _timeInter; }
    // Seconds before the next load after `attempt` failures in a row: 2^min(attempt, 6).
    static float RetryDelay(int attempt);

private:
    void CallBack(bool success);
    std::string _adUnitId;
    int _retryAttempt = 0;
    float _timeInter = 0.0f;
    std::function<void(bool)> _callBack;
    bool _isInit = false;
};

}  // namespace QuenloSDK
