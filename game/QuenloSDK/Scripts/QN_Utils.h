#pragma once
// The SDK's small helpers: its log prefix and the bool conversions of stored values.
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace QuenloSDK {

class QN_Utils {
public:
    static constexpr std::string_view kPrefix = "====> Quenlo SDK: ";
    static void Log(std::string_view text, engine::LogType type = engine::LogType::Log);
    static bool StringToBool(std::string_view text);
    static bool IntToBool(int value) { return value == 1; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace QuenloSDK
