/*
 * Fans each metric out to the registered receivers, or parks it in _pending while there are none.
 * The helpers with fixed names build a key and go through SendMessage to SendMetric, where the
 * choice between parking and delivery is made. AddReceiver replays what was parked, so the first
 * receiver to register gets the whole backlog and later ones see just what is sent from then on.
 * Update keeps running values in _dataRealtime, apart from that path: SendMetric does not read
 * them.
 */
#include "game/Scripts/Analytics/AnalyticManager.h"

#include <cstdint>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/Scripts/Analytics/CloudAnalyticsReceiver.h"
#include "game/Scripts/Analytics/MetricName.h"

namespace Analytics {
namespace {

std::unique_ptr<AnalyticManager>& Current() {
    static std::unique_ptr<AnalyticManager> hub;
    return hub;
}

}  // namespace

AnalyticManager& AnalyticManager::Instance() {
    if (!Current()) {
        Current() = std::make_unique<AnalyticManager>();
    }
    return *Current();
}

void AnalyticManager::ResetForTests() {
    Current().reset();
}

void AnalyticManager::InitReceiver() {
    // _pending is not cleared here, so metrics parked before this call still reach the new cloud
    // receiver through AddReceiver.
    _receivers.clear();
    _dataRealtime.clear();
    AddReceiver(std::make_shared<CloudAnalyticsReceiver>());
}

void AnalyticManager::AddReceiver(std::shared_ptr<Receiver> receiver) {
    if (!receiver) {
        return;
    }
    _receivers.push_back(std::move(receiver));
    if (!_pending.empty()) {
        // The backlog is moved out before the replay. If a receiver registers another one from
        // inside Obtain, the nested call finds _pending empty and does not send the same metrics
        // again.
        const std::vector<Metric> pending = std::move(_pending);
        _pending.clear();
        for (const Metric& metric : pending) {
            SendMetric(metric);
        }
    }
}

void AnalyticManager::SendMetric(const Metric& metric) {
    if (_receivers.empty()) {
        // Nobody to receive it yet (before the loading screen registers the cloud receiver).
        _pending.push_back(metric);
        return;
    }
    // Iterates over a copy, so a receiver may add or clear receivers from Obtain without
    // invalidating the loop; the copied shared pointers also keep each one alive until the loop
    // ends.
    const auto receivers = _receivers;
    for (const auto& receiver : receivers) {
        receiver->Obtain(metric);
    }
}

void AnalyticManager::SendMessage(std::string_view metricName) {
    SendMetric(Metric(std::string(metricName)));
}
void AnalyticManager::FirstTimeAppOpen() {
    SendMessage(MetricName::FirstTimeAppOpen);
}
void AnalyticManager::FirstTimeLoadingScene() {
    SendMessage(MetricName::FirstTimeLoadingScene);
}
void AnalyticManager::UseNitro() {
    SendMessage(MetricName::UseNitro);
}
void AnalyticManager::DailyReward(int day) {
    // Day 3 is sent as "dailyreward_claim_3": the day is part of the key, not a parameter.
    SendMessage(std::string(MetricName::DailyRewardClaim) + std::to_string(day));
}
void AnalyticManager::HitCheckpoint(int levelIndex, int checkpointIndex) {
    // Level index 2 and checkpoint index 5 give "lv2_cp_5"; the indices are used as passed in.
    SendMessage("lv" + std::to_string(levelIndex) + "_cp_" + std::to_string(checkpointIndex));
}

// The first value stored under a key fixes its type. Later numbers of exactly that type are added
// and text replaces text; a value of another type is ignored. With a 32-bit 3 stored, a 32-bit 2
// makes 5, but a double 2.0 leaves 3.
void AnalyticManager::Update(const std::string& key, const std::any& value) {
    const auto found = _dataRealtime.find(key);
    if (found == _dataRealtime.end()) {
        _dataRealtime.emplace(key, value);
        return;
    }
    std::any& stored = found->second;
    const auto add = [&](auto* current) {
        using T = std::remove_pointer_t<decltype(current)>;
        if (const auto* more = std::any_cast<T>(&value)) {
            *current += *more;
        }
    };
    if (auto* i = std::any_cast<std::int32_t>(&stored)) {
        add(i);
    } else if (auto* l = std::any_cast<std::int64_t>(&stored)) {
        add(l);
    } else if (auto* f = std::any_cast<float>(&stored)) {
        add(f);
    } else if (auto* d = std::any_cast<double>(&stored)) {
        add(d);
    } else if (std::any_cast<std::string>(&stored) != nullptr) {
        if (const auto* text = std::any_cast<std::string>(&value)) {
            stored = *text;
        }
    }
}

std::vector<std::pair<std::string, std::any>> AnalyticManager::BaseParam() const {
    // The cast drops the fraction, so a reading of 12.9 is reported as 12.
    return {{ParamName::PlayTime, static_cast<std::int64_t>(engine::Time::realtimeSinceStartup())},
            {ParamName::PlayCount, engine::PlayerPrefs::GetInt("play_count", 0)}};
}

}  // namespace Analytics
