#pragma once
// Where the analytics hub hands its metrics.
#include "game/Scripts/Analytics/Metric.h"

namespace Analytics {

class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void Obtain(const Metric& metric) = 0;
};

}  // namespace Analytics
