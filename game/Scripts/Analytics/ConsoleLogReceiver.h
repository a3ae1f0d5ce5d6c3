#pragma once
// A development receiver that writes each metric and its parameters to the log; the shipped
// configuration does not register it.
#include <string>

#include "game/Scripts/Analytics/Receiver.h"

namespace Analytics {

class ConsoleLogReceiver final : public Receiver {
public:
    void Obtain(const Metric& metric) override;

private:
    std::string sb;
};

}  // namespace Analytics
