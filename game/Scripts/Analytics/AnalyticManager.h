#pragma once
// The game's analytics hub: screens and the game's hooks in the racing kit send named metrics
// here, and the hub hands each to its receivers in registration order. Metrics sent before any
// receiver is registered are kept and handed to the first receivers when they arrive. One hub
// for the process; main thread only.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Scripts/Analytics/Metric.h"
#include "game/Scripts/Analytics/Receiver.h"

namespace Analytics {

class AnalyticManager {
public:
    static AnalyticManager& Instance();

    // Drops the receivers and the live values, then registers one cloud receiver.
    void InitReceiver();
    void AddReceiver(std::shared_ptr<Receiver> receiver);
    void SendMetric(const Metric& metric);

    void SendMessage(std::string_view metricName);
    void FirstTimeAppOpen();
    void FirstTimeLoadingScene();
    void UseNitro();
    void DailyReward(int day);
    void HitCheckpoint(int levelIndex, int checkpointIndex);
    void Reset() { _dataRealtime.clear(); }

    void Update(const std::string& key, const std::any& value);
    std::vector<std::pair<std::string, std::any>> BaseParam() const;

    const std::vector<std::shared_ptr<Receiver>>& receivers() const { return _receivers; }
    std::size_t pendingMetrics() const { return _pending.size(); }
    const std::map<std::string, std::any>& dataRealtime() const { return _dataRealtime; }
    // A fresh hub (tests).
    static void ResetForTests();

private:
    std::vector<std::shared_ptr<Receiver>> _receivers;
    std::map<std::string, std::any> _dataRealtime;
    // Sent while no receiver existed, in order.
    std::vector<Metric> _pending;
};

}  // namespace Analytics
