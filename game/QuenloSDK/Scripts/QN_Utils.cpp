/*
 * Sends prefixed SDK messages to the engine log at the level of their type, and reads stored text
 * as a bool.
 */
#include "game/QuenloSDK/Scripts/QN_Utils.h"

#include <algorithm>
#include <cctype>

namespace QuenloSDK {

void QN_Utils::Log(std::string_view text, engine::LogType type) {
    const std::string line = std::string(kPrefix) + std::string(text);
    switch (type) {
        case engine::LogType::Warning:
            engine::Log::Warning(line);
            break;
        case engine::LogType::Log:
            engine::Log::Info(line);
            break;
        // Types other than Warning and Log are written as errors.
        default:
            engine::Log::Error(line);
            break;
    }
}

bool QN_Utils::StringToBool(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values. "TRUE"
    // gives true, "1" gives false.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

}  // namespace QuenloSDK
