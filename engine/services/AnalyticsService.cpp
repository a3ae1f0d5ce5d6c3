/*
 * Writes events straight to the shared log and answers the dependency check from a worker thread
 * that the object owns and joins.
 */
#include "engine/services/AnalyticsService.h"

namespace engine::services {

LocalAnalytics::LocalAnalytics(std::shared_ptr<EventLog> log, std::string dependencyStatus)
    : log_(std::move(log)), dependencyStatus_(std::move(dependencyStatus)) {}

LocalAnalytics::~LocalAnalytics() {
    if (checker_.joinable()) {
        checker_.join();
    }
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(std::string status)> done) {
    if (checker_.joinable()) {
        // Assigning over a joinable std::thread would terminate the program, so a second check
        // first waits for the earlier one, callback included.
        checker_.join();
    }
    checker_ = std::thread([done = std::move(done), status = dependencyStatus_] {
        if (done) {
            done(status);
        }
    });
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    log_->Append("analytics", name, parameters);
}

}  // namespace engine::services
