/*
 * Passes game events to two destinations: attribution events go straight to the service in
 * SdkServices, tracking events go through CloudServicesManager. The level and ad-count helpers
 * build a name, decide whether to send it, and then use one of these two paths. The push methods
 * are static and use no SDKManager object, but the host and the ad-revenue module are set up only
 * by Awake and Start of a live one.
 */
#include "game/QuenloSDK/Scripts/SDKManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"

namespace QuenloSDK {

void SDKManager::Awake() {
    // Done in Awake so that the host is known before Start calls StartAdRevenue on the same
    // service.
    SdkServices::Get().attribution->SetHost(kAttributionHost);
    engine::DontDestroyOnLoad(gameObject());
}

void SDKManager::Start() {
    SdkServices& services = SdkServices::Get();
    services.gameAnalytics->Initialize();
    QN_Utils::Log("Initialize " + services.gameAnalytics->Name());
    services.attribution->StartAdRevenue();
    QN_Utils::Log("Start attribution ad revenue");
}

void SDKManager::PushAttributionEvent(const std::string& eventName) {
    SdkServices::Get().attribution->SendEvent(eventName, {});
    QN_Utils::Log("af_sendEvent " + eventName);
}

void SDKManager::PushAttributionEvent(const std::string& eventName,
                                      const std::map<std::string, std::string>& eventValue) {
    SdkServices::Get().attribution->SendEvent(eventName, eventValue);
}

void SDKManager::AddTrackingEvent(const std::string& log) {
    // Instance can answer null, as it does once the manager has been destroyed at shutdown; the
    // event is then dropped.
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) {
        cloud->LogEvent(log);
    }
}

void SDKManager::AddTrackingEvent(const std::string& log,
                                  const engine::services::EventParameters& parameters) {
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) {
        cloud->LogEvent(log, parameters);
    }
}

// Zero padding keeps names in level order when sorted as text: with "win_level_", 7 gives
// "win_level_007" and 100 gives "win_level_100". For 101 the result is empty, which the callers
// take as nothing to send.
std::string SDKManager::LevelEventName(const std::string& prefix, int level) {
    if (level > 100) {
        return {};
    }
    std::string digits = std::to_string(level);
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return prefix + digits;
}

void SDKManager::PushStartLevelAnalytics(int level) {
    if (const std::string name = LevelEventName("start_level_", level); !name.empty()) {
        AddTrackingEvent(name);
    }
}

void SDKManager::PushWinLevelAnalytics(int level) {
    if (const std::string name = LevelEventName("win_level_", level); !name.empty()) {
        AddTrackingEvent(name);
    }
}

void SDKManager::PushCompletedLevelAttribution(int level) {
    // This name is not padded and has no upper limit: level 7 sends "completed_level_7".
    if (level > 0) {
        PushAttributionEvent("completed_level_" + std::to_string(level));
    }
}

void SDKManager::LogAttributionInterDisplayedTime() {
    const int count = QN_Data::AttributionInterDisplayedTime() + 1;
    QN_Data::SetAttributionInterDisplayedTime(count);
    // The count is saved on each call, but only 1 to 20 send an event: a stored 19 sends
    // "af_inters_displayed_20_times", a stored 20 just becomes 21.
    if (count >= 1 && count <= 20) {
        PushAttributionEvent("af_inters_displayed_" + std::to_string(count) + "_times");
    }
}

void SDKManager::PushAttributionEventAchieved(int level) {
    PushAttributionEvent("af_achieved_level", {{"level_pass", std::to_string(level)}});
}

}  // namespace QuenloSDK
