#pragma once
// The ads gate at start-up: on the first remote-configuration result it runs the consent flow
// (the game paused while the form shows), then starts the ads (mediation and the app-open ad)
// or, with the remote switch "hien_qc" off, tells the loading screen ("InitCompleted") that it
// may move on. Runs once per process; kept across scene loads.
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QuenloSDK {

class CheckQC final : public engine::Behaviour {
public:
    static inline engine::Ref<CheckQC> Instance;
    bool _isEnableQC = true;
    bool _isAndroidPlatform = true;

    void Awake() override;
    void OnDestroy() override;
    void OnRemoteConfigFetched(bool result);
    void CheckQCState();
    bool CheckCondition() const;
    bool ran() const { return _ran; }

    static bool CheckUniqueKey(std::string_view key);
    static void SetUniqueKey(std::string_view key);

private:
    int _fetchedToken = 0;
    bool _ran = false;
};

}  // namespace QuenloSDK
