/*
 * Answers whether the internet can be reached by making one blocking request with a bounded
 * time-out. A replacement probe, when set, decides alone, before the settings are read or the
 * network is used.
 */
#include "game/Scripts/Manager/InternetUtils.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace {
std::function<bool()>& Probe() {
    static std::function<bool()> probe;
    return probe;
}
}  // namespace

double InternetUtils::TimeoutSeconds(double setting) {
    // 0 would leave the client without a limit: the main thread would wait for ever.
    if (!std::isfinite(setting) || setting <= 0.0 || setting > kLongestTimeoutSeconds) {
        return kDefaultTimeoutSeconds;
    }
    return setting;
}

bool InternetUtils::IsInternetEnabled(bool /*levelSelection*/) {
    if (Probe()) {
        return Probe()();
    }
    const auto& settings = QuenloSDK::SdkServices::Get().settings;
    const double timeout = TimeoutSeconds(settings.probeTimeoutSeconds);
    // The values differ just when the setting was replaced. NaN is unequal to everything, so it is
    // reported too.
    if (timeout != settings.probeTimeoutSeconds) {
        engine::Log::Warning(
            "InternetUtils: probeTimeoutSeconds " + std::to_string(settings.probeTimeoutSeconds) +
            " is not usable; the probe gives up after " + std::to_string(timeout) + " s");
    }
    const engine::net::HttpResponse response = engine::net::Get(settings.probeUrl, timeout);
    if (!response.ok) {
        engine::Log::Info("InternetUtils: " + response.error);
        return false;
    }
    if (response.status != 204) {
        engine::Log::Info("InternetUtils: the check answered HTTP " +
                          std::to_string(response.status) + ", not 204");
        return false;
    }
    return true;
}

void InternetUtils::SetProbeForTests(std::function<bool()> probe) {
    Probe() = std::move(probe);
}
