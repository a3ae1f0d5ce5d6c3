#pragma once
// The attribution service (installs, named events with text values, ad revenue) and the
// game-analytics service, as the game uses them. The interfaces are what a phone build
// replaces; the local ones write every call to the event log. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/services/EventLog.h"

namespace engine::services {

struct AdRevenue {
    std::string networkName;
    std::string mediationNetwork;
    double revenue = 0.0;
    std::string currency = "USD";
    std::map<std::string, std::string> extra;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void SetHost(const std::string& host) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void SendEvent(const std::string& name,
                           const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

class IGameAnalyticsService {
public:
    virtual ~IGameAnalyticsService() = default;
    virtual std::string Name() const = 0;
    virtual void Initialize() = 0;
};

class LocalAttribution final : public IAttributionService {
public:
    explicit LocalAttribution(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
    void SetHost(const std::string& host) override { host_ = host; }
    void StartAdRevenue() override;
    void SendEvent(const std::string& name,
                   const std::map<std::string, std::string>& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    const std::string& host() const { return host_; }

private:
    std::shared_ptr<EventLog> log_;
    std::string host_;
};

class LocalGameAnalytics final : public IGameAnalyticsService {
public:
    explicit LocalGameAnalytics(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
    std::string Name() const override { return "LocalGameAnalytics"; }
    void Initialize() override;

private:
    std::shared_ptr<EventLog> log_;
};

}  // namespace engine::services
