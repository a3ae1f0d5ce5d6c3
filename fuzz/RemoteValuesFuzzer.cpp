// A remote-configuration answer as the game takes it: the server's body parsed by the local
// service, every value read as each type the remote table can give it, the values the SDK keeps
// stored in the preferences and read back, and the level list parsed as the race launch does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/services/RemoteConfigService.h"
#include "fuzz/FuzzSupport.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scripts/Core/GameService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // The SDK's reads look for its manager in the running scene.
    static engine::Engine running;
    const fuzz::ScratchFolder& scratch = fuzz::Scratch();
    scratch.Clear();
    engine::PlayerPrefs::UseFolder(scratch.path());
    const auto values = engine::services::LocalRemoteConfig::ParseValues(fuzz::AsText(data, size));
    if (!values) {
        return 0;
    }
    using QuenloSDK::QN_Data;
    for (const auto& [key, text] : *values) {
        const engine::services::ConfigValue value{text, engine::services::ValueSource::Remote};
        const bool flag = value.AsBool();
        const auto whole = value.AsLong();
        const double number = value.AsDouble();
        if (key == "bot_speed_multiple") {
            QN_Data::SetBotSpeedMultiple(static_cast<int>(whole));
            QN_Data::BotSpeedMultiple();
        } else if (key == "level_require_internet") {
            QN_Data::SetLevelRequireInternet(text);
            GameService::ParseLevelRequireInternet(QN_Data::LevelRequireInternet());
        } else if (key == "ads_unlock_costume") {
            QN_Data::SetAdsUnlockCostume(flag);
        } else {
            engine::PlayerPrefs::SetFloat(key, static_cast<float>(number));
            QN_Data::GetFloatData(key);
            engine::PlayerPrefs::SetString(key, text);
            QN_Data::GetStringData(key);
            if (engine::PlayerPrefs::GetString(key, "") != text) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
