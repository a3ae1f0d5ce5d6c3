#pragma once
// The table of remote values with their defaults, a data asset loaded once from the content's
// "RemoteConfig/RemoteConfigData" (a JSON array of {VariableName, Type, DefaultValue}). Shared
// read-only.
#include <memory>
#include <string_view>
#include <vector>

#include "game/QuenloSDK/Scripts/RemoteConfigData.h"

namespace QuenloSDK {

class QN_RemoteConfig {
public:
    static constexpr std::string_view kPath = "RemoteConfig/RemoteConfigData";

    const std::vector<RemoteConfigData>& Data() const { return _data; }
    std::vector<RemoteConfigData> _data;

    // The asset under the content root, or none (logged) when it is missing or unreadable.
    static std::shared_ptr<const QN_RemoteConfig> Load();
    // Rows from JSON text; none when the text is not an array of rows.
    static std::shared_ptr<const QN_RemoteConfig> Parse(std::string_view text);
};

}  // namespace QuenloSDK
