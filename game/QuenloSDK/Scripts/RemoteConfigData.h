#pragma once
// One remote value the SDK knows: its key (also its preference key), its type and its default.
#include <cstdint>
#include <string>

namespace QuenloSDK {

struct RemoteConfigData {
    enum class DATA_TYPE : std::int32_t { NUMBER = 0, BOOLEAN = 1, STRING = 2, FLOAT = 3 };
    std::string VariableName;
    DATA_TYPE Type = DATA_TYPE::NUMBER;
    std::string DefaultValue;
};

}  // namespace QuenloSDK
