/*
 * Turns attribution and game-analytics calls into event log entries, flattening maps into the
 * parameter list that Append takes.
 */
#include "engine/services/AttributionService.h"

namespace engine::services {

void LocalAttribution::StartAdRevenue() {
    log_->Append("attribution", "start_ad_revenue", {});
}

void LocalAttribution::SendEvent(const std::string& name,
                                 const std::map<std::string, std::string>& values) {
    EventParameters parameters;
    // A std::map is walked in key order, so the parameters come out sorted by key.
    for (const auto& [key, value] : values) {
        parameters.emplace_back(key, value);
    }
    log_->Append("attribution", name, parameters);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    EventParameters parameters{{"network", revenue.networkName},
                               {"mediation_network", revenue.mediationNetwork},
                               {"revenue", revenue.revenue},
                               {"currency", revenue.currency}};
    // Extras follow the four fixed fields without a check for equal names: an extra "currency" is
    // added after the fixed one, not over it.
    for (const auto& [key, value] : revenue.extra) {
        parameters.emplace_back(key, value);
    }
    log_->Append("attribution", "ad_revenue", parameters);
}

void LocalGameAnalytics::Initialize() {
    log_->Append("game_analytics", "initialize", {});
}

}  // namespace engine::services
