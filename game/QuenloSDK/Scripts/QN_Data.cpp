/*
 * Reads and writes remote values in PlayerPrefs, each with a default for when nothing is stored.
 * The named properties carry their key and default in the code. The generic getters first ask
 * CloudServicesManager for the table row through Row, then read the store under the row's
 * VariableName, with the row's DefaultValue parsed as the fallback.
 */
#include "game/QuenloSDK/Scripts/QN_Data.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/PlayerPrefs.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"

namespace QuenloSDK {
namespace {

using engine::PlayerPrefs;

// Only a stored 1 reads as true; any other stored number is false, even when the fallback is true.
bool GetBool(std::string_view key, bool fallback) {
    return PlayerPrefs::GetInt(key, fallback ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// Gives an empty optional both when the key has no row and when there is no manager, and logs the
// same warning for both. Each getter turns that into its own zero value.
std::optional<RemoteConfigData> Row(const std::string& key) {
    CloudServicesManager* manager = CloudServicesManager::Instance();
    std::optional<RemoteConfigData> row =
        manager ? manager->GetRemoteConfigData(key) : std::optional<RemoteConfigData>();
    if (!row) {
        QN_Utils::Log("Fetching Remote Config Data Key " + key + " not found!",
                      engine::LogType::Warning);
    }
    return row;
}

}  // namespace

bool QN_Data::IsRating() {
    return GetBool("rating_popup", true);
}
void QN_Data::SetIsRating(bool value) {
    SetBool("rating_popup", value);
}
std::string QN_Data::LevelRequireInternet() {
    return PlayerPrefs::GetString("level_show_ads_inter", "4,8,11,15,18,22,25,29,32,36,39");
}
void QN_Data::SetLevelRequireInternet(std::string_view value) {
    PlayerPrefs::SetString("level_show_ads_inter", value);
}
bool QN_Data::AdsUnlockCostume() {
    return GetBool("ads_unlock_costume", true);
}
void QN_Data::SetAdsUnlockCostume(bool value) {
    SetBool("ads_unlock_costume", value);
}
int QN_Data::BotSpeedMultiple() {
    return PlayerPrefs::GetInt("bot_speed_multiple", 100);
}
void QN_Data::SetBotSpeedMultiple(int value) {
    PlayerPrefs::SetInt("bot_speed_multiple", value);
}
bool QN_Data::AdsSurveyEnable() {
    return GetBool("ads_survey_enable", true);
}
void QN_Data::SetAdsSurveyEnable(bool value) {
    SetBool("ads_survey_enable", value);
}
bool QN_Data::BikeUnlockSequence() {
    return GetBool("bike_unlock_sequence", true);
}
void QN_Data::SetBikeUnlockSequence(bool value) {
    SetBool("bike_unlock_sequence", value);
}
bool QN_Data::UseNitro() {
    return GetBool("use_nitro", true);
}
void QN_Data::SetUseNitro(bool value) {
    SetBool("use_nitro", value);
}
int QN_Data::RefillNitro() {
    return PlayerPrefs::GetInt("refill_nitro", 100);
}
void QN_Data::SetRefillNitro(int value) {
    PlayerPrefs::SetInt("refill_nitro", value);
}
// A running count kept by the interstitial's display callback, not a setting, so it starts from 0.
int QN_Data::AttributionInterDisplayedTime() {
    return PlayerPrefs::GetInt("af_inters_displayed_times", 0);
}
void QN_Data::SetAttributionInterDisplayedTime(int value) {
    PlayerPrefs::SetInt("af_inters_displayed_times", value);
}
// Read when the mediation service reports that it has started; a change after that does not set up
// or stop formats by itself.
bool QN_Data::MediationEnableAd() {
    return GetBool("mediation_enable_ad", true);
}
void QN_Data::SetMediationEnableAd(bool value) {
    SetBool("mediation_enable_ad", value);
}

int QN_Data::GetIntData(const std::string& key) {
    const auto row = Row(key);
    if (!row) {
        return 0;
    }
    int fallback = 0;
    const std::string& text = row->DefaultValue;
    // from_chars leaves fallback at 0 when the text does not start with a number or the number
    // does not fit an int. Text such as "30s" gives 30, while a leading space or plus sign gives
    // 0.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    // The store is keyed by VariableName, which need not equal the key that was looked up.
    return PlayerPrefs::GetInt(row->VariableName, fallback);
}

float QN_Data::GetFloatData(const std::string& key) {
    const auto row = Row(key);
    if (!row) {
        return 0.0f;
    }
    // Text that does not start with a number gives 0; "1.5x" gives 1.5.
    const float fallback = std::strtof(row->DefaultValue.c_str(), nullptr);
    return PlayerPrefs::GetFloat(row->VariableName, fallback);
}

bool QN_Data::GetBoolData(const std::string& key) {
    const auto row = Row(key);
    if (!row) {
        return false;
    }
    // A stored value wins over the row: a stored 0 gives false even if the default text means
    // true.
    return PlayerPrefs::GetInt(row->VariableName,
                               QN_Utils::StringToBool(row->DefaultValue) ? 1 : 0) == 1;
}

std::string QN_Data::GetStringData(const std::string& key) {
    const auto row = Row(key);
    if (!row) {
        return {};
    }
    // The default is already text, so it is handed over without parsing.
    return PlayerPrefs::GetString(row->VariableName, row->DefaultValue);
}

}  // namespace QuenloSDK
