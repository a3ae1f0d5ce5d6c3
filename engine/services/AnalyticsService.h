#pragma once
// The cloud provider's analytics service as the game uses it: a dependency check whose answer
// arrives on a worker thread (as the phone's does), then events with parameters and the session
// time-out. IAnalyticsService is what a phone build replaces; LocalAnalytics writes every event
// to the event log. LogEvent is main thread only.
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/services/EventLog.h"

namespace engine::services {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // The provider's name, as log lines give it.
    virtual std::string ProviderName() const = 0;
    // `done` gets "available" or the failure status, called on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(std::string status)> done) = 0;
    virtual void SetSessionTimeoutMinutes(int minutes) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class LocalAnalytics final : public IAnalyticsService {
public:
    LocalAnalytics(std::shared_ptr<EventLog> log, std::string dependencyStatus);
    ~LocalAnalytics() override;

    std::string ProviderName() const override { return "LocalAnalytics"; }
    void CheckAndFixDependencies(std::function<void(std::string status)> done) override;
    void SetSessionTimeoutMinutes(int minutes) override { sessionTimeoutMinutes_ = minutes; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    int sessionTimeoutMinutes() const { return sessionTimeoutMinutes_; }

private:
    std::shared_ptr<EventLog> log_;
    std::string dependencyStatus_;
    int sessionTimeoutMinutes_ = 30;
    std::thread checker_;
};

}  // namespace engine::services
