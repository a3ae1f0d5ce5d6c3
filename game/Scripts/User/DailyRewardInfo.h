#pragma once
// The daily-reward calendar: when it started and which days were claimed.
#include <vector>

class DailyRewardInfo {
public:
    double startEventTime = 0.0;  // seconds since 1970-01-01 UTC, 0 before the start
    std::vector<int> received;    // Day values claimed, in claim order

    bool operator==(const DailyRewardInfo&) const = default;
};
