/*
 * Writes each metric as a single log entry: a coloured headline with the key, then one line for
 * each parameter.
 */
#include "game/Scripts/Analytics/ConsoleLogReceiver.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace Analytics {
namespace {

// Tries each supported type in turn, since any_cast on a pointer gives null on a mismatch. A
// double 0.5 becomes "0.500000"; an unlisted type gives empty text, so its parameter name is still
// logged.
std::string Text(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* d = std::any_cast<double>(&value)) {
        return std::to_string(*d);
    }
    if (const auto* f = std::any_cast<float>(&value)) {
        return std::to_string(*f);
    }
    if (const auto* l = std::any_cast<std::int64_t>(&value)) {
        return std::to_string(*l);
    }
    if (const auto* i = std::any_cast<std::int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* b = std::any_cast<bool>(&value)) {
        return *b ? "True" : "False";
    }
    return {};
}

}  // namespace

void ConsoleLogReceiver::Obtain(const Metric& metric) {
    // The buffer is a member and still holds the previous metric's text.
    sb.clear();
    sb += "<color=magenta>Event: " + metric.key + "</color>\n";
    for (const auto& [name, value] : metric.parameters) {
        sb += name + " : " + Text(value) + "\n";
    }
    engine::Log::Info(sb);
}

}  // namespace Analytics
