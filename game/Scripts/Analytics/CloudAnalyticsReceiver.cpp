/*
 * Holds metrics until the cloud services are ready, then passes them to the SDK's tracking call.
 * The constructor reads the current readiness and subscribes to the ready event. Obtain queues or
 * forwards by that flag, and OnServicesAvailable raises it and drains the queue in order.
 * Conversion to the service's types happens in Forward, so queued metrics keep their original
 * values until they are sent.
 */
#include "game/Scripts/Analytics/CloudAnalyticsReceiver.h"

#include <cstdint>
#include <string>

#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"

namespace Analytics {

CloudAnalyticsReceiver::CloudAnalyticsReceiver()
    : isServicesAvailable(QuenloSDK::CloudServicesManager::IsReady) {
    readyToken_ = QuenloSDK::CloudServicesManager::onCloudServicesReady.Add(
        [this] { OnServicesAvailable(); });
}

CloudAnalyticsReceiver::~CloudAnalyticsReceiver() {
    // The subscribed callback captures this, so it has to be removed before the object is gone.
    QuenloSDK::CloudServicesManager::onCloudServicesReady.Remove(readyToken_);
}

engine::services::EventParameters CloudAnalyticsReceiver::Convert(const Metric& metric) {
    engine::services::EventParameters parameters;
    // any_cast matches the exact type, so one branch at most applies to a value. Floats are
    // widened to double and 32-bit integers to 64-bit.
    for (const auto& [name, value] : metric.parameters) {
        if (const auto* text = std::any_cast<std::string>(&value)) {
            parameters.emplace_back(name, *text);
        } else if (const auto* d = std::any_cast<double>(&value)) {
            parameters.emplace_back(name, *d);
        } else if (const auto* l = std::any_cast<std::int64_t>(&value)) {
            parameters.emplace_back(name, *l);
        } else if (const auto* f = std::any_cast<float>(&value)) {
            parameters.emplace_back(name, static_cast<double>(*f));
        } else if (const auto* i = std::any_cast<std::int32_t>(&value)) {
            parameters.emplace_back(name, static_cast<std::int64_t>(*i));
        }
    }
    return parameters;
}

void CloudAnalyticsReceiver::Forward(const Metric& metric) {
    QuenloSDK::SDKManager::AddTrackingEvent(metric.key, Convert(metric));
}

void CloudAnalyticsReceiver::Obtain(const Metric& metric) {
    if (!isServicesAvailable) {
        queuedMetrics.push_back(metric);
        return;
    }
    Forward(metric);
}

void CloudAnalyticsReceiver::OnServicesAvailable() {
    // Raised before the drain, so a metric that arrives during it is forwarded at once instead of
    // being queued with nothing left to send it.
    isServicesAvailable = true;
    // Taking the queue whole means a second ready event does not send these metrics again.
    const std::vector<Metric> queued = std::move(queuedMetrics);
    queuedMetrics.clear();
    for (const Metric& metric : queued) {
        Forward(metric);
    }
}

}  // namespace Analytics
