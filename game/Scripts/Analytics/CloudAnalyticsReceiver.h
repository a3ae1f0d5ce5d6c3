#pragma once
// The receiver that forwards metrics to the cloud analytics service through the SDK, holding
// them back (in order, with their parameters) until the service is ready.
#include <vector>

#include "engine/services/EventLog.h"
#include "game/Scripts/Analytics/Receiver.h"

namespace Analytics {

class CloudAnalyticsReceiver final : public Receiver {
public:
    CloudAnalyticsReceiver();
    ~CloudAnalyticsReceiver() override;
    CloudAnalyticsReceiver(const CloudAnalyticsReceiver&) = delete;
    CloudAnalyticsReceiver& operator=(const CloudAnalyticsReceiver&) = delete;

    void Obtain(const Metric& metric) override;
    void OnServicesAvailable();

    // The metric's parameters as the service's types; other values are left out.
    static engine::services::EventParameters Convert(const Metric& metric);
    const std::vector<Metric>& queued() const { return queuedMetrics; }
    bool available() const { return isServicesAvailable; }

private:
    void Forward(const Metric& metric);
    std::vector<Metric> queuedMetrics;
    bool isServicesAvailable = false;
    int readyToken_ = 0;
};

}  // namespace Analytics
