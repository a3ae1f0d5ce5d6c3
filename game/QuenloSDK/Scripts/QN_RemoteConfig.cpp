/*
 * Turns the JSON table of remote values into rows: Load reads the file under the content root and
 * hands its text to Parse, which builds the table and returns it as const. A document that is not
 * an array gives null, while a bad row is skipped with a warning so that the others still load.
 */
#include "game/QuenloSDK/Scripts/QN_RemoteConfig.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace QuenloSDK {

std::shared_ptr<const QN_RemoteConfig> QN_RemoteConfig::Load() {
    const std::filesystem::path file =
        std::filesystem::path(engine::Resources::contentRoot()) / (std::string(kPath) + ".json");
    const auto text = engine::ReadFile(file);
    if (!text) {
        return nullptr;
    }
    return Parse(*text);
}

std::shared_ptr<const QN_RemoteConfig> QN_RemoteConfig::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so the next check catches broken JSON too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        engine::Log::Warning("RemoteConfigData is not a list of rows");
        return nullptr;
    }
    auto table = std::make_shared<QN_RemoteConfig>();
    for (const nlohmann::json& row : json) {
        if (!row.is_object() || !row.contains("VariableName")) {
            engine::Log::Warning("RemoteConfigData: a row without VariableName is skipped");
            continue;
        }
        RemoteConfigData data;
        data.VariableName = row.value("VariableName", "");
        const int type = row.value("Type", 0);
        // Type 3 becomes FLOAT, while 4 or -1 falls back to STRING. A row without Type counts as
        // 0, NUMBER.
        data.Type = type >= 0 && type <= 3 ? static_cast<RemoteConfigData::DATA_TYPE>(type)
                                           : RemoteConfigData::DATA_TYPE::STRING;
        const auto value = row.find("DefaultValue");
        if (value != row.end()) {
            // A default that is not a string is kept as its JSON text: 5 becomes "5" and true
            // becomes "true".
            data.DefaultValue = value->is_string() ? value->get<std::string>() : value->dump();
        }
        table->_data.push_back(std::move(data));
    }
    return table;
}

}  // namespace QuenloSDK
