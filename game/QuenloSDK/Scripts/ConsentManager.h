#pragma once
// The consent flow before ads start: update the consent information, then (with the game paused)
// show the consent form when one is required; afterwards ads may start when the service allows
// it, or when the service could not be asked. Kept across scene loads; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace QuenloSDK {

class ConsentManager final : public engine::Behaviour {
public:
    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;
    static inline engine::Ref<ConsentManager> Instance;

    void Awake() override;
    void InitConsent(std::function<void()> callback, std::function<void()> pauseFunc,
                     std::function<void()> resumeFunc);
    void PauseGame();
    void ResumeGame();

private:
    void Init();
    std::function<void()> _callback;
    std::function<void()> _pauseFunc;
    std::function<void()> _resumeFunc;
};

}  // namespace QuenloSDK
