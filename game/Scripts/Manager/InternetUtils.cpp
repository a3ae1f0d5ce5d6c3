#include "game/Scripts/Manager/InternetUtils.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace {
std::function<bool()>& Probe() {
    static std::function<bool()> probe;
    return probe;
}
}  // namespace

bool InternetUtils::IsInternetEnabled(bool /*levelSelection*/) {
    if (Probe()) {
        return Probe()();
    }
    const auto& settings = QuenloSDK::SdkServices::Get().settings;
    const engine::net::HttpResponse response =
        engine::net::Get(settings.probeUrl, settings.probeTimeoutSeconds);
    if (!response.ok) {
        engine::Log::Info("InternetUtils: " + response.error);
        return false;
    }
    return true;
}

void InternetUtils::SetProbeForTests(std::function<bool()> probe) {
    Probe() = std::move(probe);
}
