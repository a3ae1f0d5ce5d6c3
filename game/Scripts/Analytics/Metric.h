#pragma once
// A named metric with optional parameters (name, value); a value is text, a double, a 64-bit
// integer, a float or a 32-bit integer (a bool or an empty value is not sent).
#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Analytics {

class Metric {
public:
    explicit Metric(std::string metricKey) : key(std::move(metricKey)) {}
    std::string key;
    std::vector<std::pair<std::string, std::any>> parameters;
};

}  // namespace Analytics
