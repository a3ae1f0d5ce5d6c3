/*
 * Builds the service settings in layers, each overwriting the one before: the struct's defaults,
 * then an optional JSON file, then environment variables. Text that doesn't parse, or a member of
 * the wrong type, leaves the earlier values in place. The batch size is checked last, so its lower
 * limit holds wherever the number came from.
 */
#include "engine/services/ServiceSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::services {
namespace {

// T is deduced from the field, so the field's declared type decides the conversion. Number types
// convert into each other without an exception: 2.7 read into an int field becomes 2.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return;
    }
    try {
        // get() throws before the assignment, so a failed conversion leaves the field as it was.
        value = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning(std::string("services.json: ") + key + " has the wrong type; default kept");
    }
}

void FromEnvironment(const char* name, std::string& value) {
    // A variable that is present but empty still counts and clears the value.
    if (const char* text = std::getenv(name); text != nullptr) {
        value = text;
    }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& folder) {
    ServiceSettings settings;
    if (const auto text = ReadFile(folder / "services.json")) {
        // With exceptions turned off, broken text gives a discarded value, which is not an object
        // either, so the one check below covers syntax errors and a top-level array alike.
        const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            Log::Warning("services.json is not a JSON object; the service defaults are used");
        } else {
            Read(json, "remoteConfigUrl", settings.remoteConfigUrl);
            Read(json, "remoteConfigTimeoutSeconds", settings.remoteConfigTimeoutSeconds);
            Read(json, "analyticsUrl", settings.analyticsUrl);
            Read(json, "analyticsBatchSize", settings.analyticsBatchSize);
            Read(json, "analyticsTimeoutSeconds", settings.analyticsTimeoutSeconds);
            Read(json, "analyticsDependencyStatus", settings.analyticsDependencyStatus);
            Read(json, "adsLoadSeconds", settings.adsLoadSeconds);
            Read(json, "adsFailLoads", settings.adsFailLoads);
            Read(json, "adsInterstitialCloseDelay", settings.adsInterstitialCloseDelay);
            Read(json, "adsRewardedSeconds", settings.adsRewardedSeconds);
            Read(json, "adsAutoCloseSeconds", settings.adsAutoCloseSeconds);
            Read(json, "adsRevenuePerImpression", settings.adsRevenuePerImpression);
            Read(json, "consentAutoAnswer", settings.consentAutoAnswer);
            Read(json, "probeUrl", settings.probeUrl);
            Read(json, "probeTimeoutSeconds", settings.probeTimeoutSeconds);
        }
    }
    FromEnvironment("BIKERACE_REMOTE_CONFIG_URL", settings.remoteConfigUrl);
    FromEnvironment("BIKERACE_ANALYTICS_URL", settings.analyticsUrl);
    FromEnvironment("BIKERACE_PROBE_URL", settings.probeUrl);
    // Any value other than "1" means false, so "0" can switch off a true that came from the file.
    if (const char* fail = std::getenv("BIKERACE_ADS_FAIL"); fail != nullptr) {
        settings.adsFailLoads = std::string_view(fail) == "1";
    }
    // Zero or a negative size, such as -5, becomes 1.
    if (settings.analyticsBatchSize < 1) {
        settings.analyticsBatchSize = 1;
    }
    return settings;
}

}  // namespace engine::services
