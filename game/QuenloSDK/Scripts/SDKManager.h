#pragma once
// The SDK's event layer: attribution events by name, analytics events through the cloud bridge
// (queued there until the analytics service is ready) and the campaign level events. At start it
// starts the game-analytics service and the attribution service's ad-revenue module. Kept across
// scene loads; main thread only.
#include <map>
#include <string>

#include "engine/services/EventLog.h"
#include "game/QuenloSDK/Scripts/QN_Singleton.h"

namespace QuenloSDK {

class SDKManager final : public QN_Singleton<SDKManager> {
public:
    static constexpr const char* kAttributionHost = "attribution.local";

    void Awake() override;
    void Start() override;

    static void PushAttributionEvent(const std::string& eventName);
    static void PushAttributionEvent(const std::string& eventName,
                                     const std::map<std::string, std::string>& eventValue);
    static void AddTrackingEvent(const std::string& log);
    static void AddTrackingEvent(const std::string& log,
                                 const engine::services::EventParameters& parameters);
    // "start_level_" / "win_level_" with the level padded to three digits, levels 1 to 100.
    static void PushStartLevelAnalytics(int level);
    static void PushWinLevelAnalytics(int level);
    // "completed_level_<level>" for levels above 0.
    static void PushCompletedLevelAttribution(int level);
    static void LogAttributionInterDisplayedTime();
    static void PushAttributionEventAchieved(int level);
    // The three-digit name of a level event, or empty above 100.
    static std::string LevelEventName(const std::string& prefix, int level);
};

}  // namespace QuenloSDK
