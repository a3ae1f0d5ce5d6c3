#pragma once
// The device services the maker's SDK stands on, behind the engine's service interfaces: remote
// configuration, analytics, game analytics, attribution, ads mediation, consent, local and push
// notifications. Made on first use from the service settings in the persistent data folder, with
// the engine's local services (a phone build installs its own); tests install theirs.
#include <memory>

#include "engine/services/AdsMediationService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ConsentService.h"
#include "engine/services/EventLog.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/PushService.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/services/ServiceSettings.h"

namespace QuenloSDK {

struct SdkServices {
    engine::services::ServiceSettings settings;
    std::shared_ptr<engine::services::EventLog> eventLog;
    std::unique_ptr<engine::services::IRemoteConfigService> remoteConfig;
    std::unique_ptr<engine::services::IAnalyticsService> analytics;
    std::unique_ptr<engine::services::IGameAnalyticsService> gameAnalytics;
    std::unique_ptr<engine::services::IAttributionService> attribution;
    std::unique_ptr<engine::services::IAdsMediation> mediation;
    std::unique_ptr<engine::services::IConsentService> consent;
    std::unique_ptr<engine::services::ILocalNotifications> notifications;
    std::unique_ptr<engine::services::IPushService> push;

    // The event log's file name in the data folder.
    static constexpr const char* kEventFile = "analytics.jsonl";

    static SdkServices& Get();
    static void Install(std::unique_ptr<SdkServices> services);
    // Forgets the services; the next Get makes them again.
    static void Reset();
    // The engine's local services with these settings, keeping their files in folder.
    static std::unique_ptr<SdkServices> MakeLocal(const engine::services::ServiceSettings& settings,
                                                  const std::filesystem::path& folder);
};

}  // namespace QuenloSDK
