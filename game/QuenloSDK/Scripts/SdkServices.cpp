/*
 * Holds the one set of device services that the SDK shares. Get hands it out and first builds a
 * local set from the saved settings if there is none, so a replacement should be installed before
 * the first Get to avoid that work. Install and Reset destroy the set in use, so a reference taken
 * from Get must not be kept across them.
 */
#include "game/QuenloSDK/Scripts/SdkServices.h"

#include "engine/core/Application.h"

namespace QuenloSDK {
namespace {

// A static inside a function is built on the first call, so it does not depend on the
// initialization order of other globals.
std::unique_ptr<SdkServices>& Current() {
    static std::unique_ptr<SdkServices> services;
    return services;
}

}  // namespace

SdkServices& SdkServices::Get() {
    if (!Current()) {
        const std::filesystem::path folder = engine::Application::persistentDataPath();
        Current() = MakeLocal(engine::services::ServiceSettings::Load(folder), folder);
    }
    return *Current();
}

void SdkServices::Install(std::unique_ptr<SdkServices> services) {
    // Installing null has the effect of Reset: the next Get builds the local set.
    Current() = std::move(services);
}

void SdkServices::Reset() {
    Current().reset();
}

std::unique_ptr<SdkServices> SdkServices::MakeLocal(
    const engine::services::ServiceSettings& settings, const std::filesystem::path& folder) {
    using namespace engine::services;
    auto services = std::make_unique<SdkServices>();
    services->settings = settings;
    // Made before analytics, game analytics and attribution, which are all given this same log and
    // share its ownership.
    services->eventLog =
        std::make_shared<EventLog>(folder / kEventFile, settings.analyticsUrl,
                                   settings.analyticsBatchSize, settings.analyticsTimeoutSeconds);
    services->remoteConfig = std::make_unique<LocalRemoteConfig>(
        settings.remoteConfigUrl, settings.remoteConfigTimeoutSeconds);
    services->analytics =
        std::make_unique<LocalAnalytics>(services->eventLog, settings.analyticsDependencyStatus);
    services->gameAnalytics = std::make_unique<LocalGameAnalytics>(services->eventLog);
    services->attribution = std::make_unique<LocalAttribution>(services->eventLog);
    services->mediation = std::make_unique<LocalAdsMediation>(settings);
    services->consent = std::make_unique<LocalConsent>(settings.consentAutoAnswer);
    services->notifications = std::make_unique<DesktopNotifications>(folder / "notifications.json");
    services->push = std::make_unique<LocalPush>();
    return services;
}

}  // namespace QuenloSDK
