#pragma once
// The SDK's bridge to the cloud provider's analytics and remote configuration. At start it waits
// for the provider's dependency check (answered on a worker thread, handed to the main loop),
// then marks the services ready, sends the events logged before readiness, fetches and activates
// the remote values, copies them into the preference store (QN_Data reads them there), starts the
// session-length timers and raises the ready event. A failed fetch keeps the cached values and
// reports failure. One manager per run (QN_Singleton); main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/EventLog.h"
#include "game/QuenloSDK/Scripts/QN_Event.h"
#include "game/QuenloSDK/Scripts/QN_RemoteConfig.h"
#include "game/QuenloSDK/Scripts/QN_Singleton.h"

namespace QuenloSDK {

class CloudServicesManager final : public QN_Singleton<CloudServicesManager> {
public:
    static inline bool IsReady = false;
    static inline QN_Event<> onCloudServicesReady;
    static inline QN_Event<bool> OnRemoteConfigFetched;

    void Awake() override;
    void Start() override;
    void Update() override;

    std::optional<RemoteConfigData> GetRemoteConfigData(const std::string& key) const;
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const engine::services::EventParameters& parameters);
    void FetchRemoteData();

    // Replaces the table (tests; Start loads it from the content).
    void SetRemoteConfigData(std::shared_ptr<const QN_RemoteConfig> table) {
        _remoteConfigData = std::move(table);
        _tableLoaded = true;
    }
    // The events logged before readiness, in order, with their parameters.
    struct QueuedEvent {
        std::string name;
        engine::services::EventParameters parameters;
    };
    const std::vector<QueuedEvent>& queuedEvents() const { return _listTempEvent; }

    // Every static back to its start (tests).
    static void ResetStatics();

    static constexpr const char* kSessionTags[] = {"2m", "5m", "10m", "15m", "20m", "30m"};
    static constexpr float kSessionMinutes[] = {2, 5, 10, 15, 20, 30};

private:
    void OnDependencyCheck(const std::string& status);
    void OnFirstFetch(bool failed);
    void CopyIntoPreferences(bool fetched);
    void EnsureTable() const;

    std::vector<QueuedEvent> _listTempEvent;
    // Loaded on first need (a lookup may come before the manager starts).
    mutable std::shared_ptr<const QN_RemoteConfig> _remoteConfigData;
    mutable bool _tableLoaded = false;
    bool _reportedFailure = false;
    bool _sessionTimersRunning = false;
    float _sessionSeconds = 0.0f;
    std::size_t _nextSessionTimer = 0;
};

}  // namespace QuenloSDK
