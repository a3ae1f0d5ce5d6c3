/*
 * Gives the installation a random token on the first run and saves it, so that later runs read the
 * same one back. The application id goes only into the log.
 */
#include "engine/services/PushService.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace engine::services {

void LocalPush::Initialize(const std::string& appId) {
    constexpr const char* kTokenKey = "push_token";
    token_ = PlayerPrefs::GetString(kTokenKey);
    if (token_.empty()) {
        token_ = NewGuidV4();
        PlayerPrefs::SetString(kTokenKey, token_);
        PlayerPrefs::Save();
    }
    Log::Info("Push: registered app " + appId + " with device token " + token_);
}

}  // namespace engine::services
