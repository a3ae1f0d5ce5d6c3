#pragma once
// The remote values as the game reads them: every one from the preference store (where the last
// fetch copied it), never from the service, so that fetched values survive restarts and the
// defaults stand until a fetch has succeeded once. Typed properties for the values the game reads
// by name; generic lookups for the rows of the remote-config table. A boolean is stored as 1 or
// 0. Main thread only.
#include <string>
#include <string_view>

namespace QuenloSDK {

class QN_Data {
public:
    static bool IsRating();
    static void SetIsRating(bool value);
    static std::string LevelRequireInternet();
    static void SetLevelRequireInternet(std::string_view value);
    static bool AdsUnlockCostume();
    static void SetAdsUnlockCostume(bool value);
    static int BotSpeedMultiple();
    static void SetBotSpeedMultiple(int value);
    static bool AdsSurveyEnable();
    static void SetAdsSurveyEnable(bool value);
    static bool BikeUnlockSequence();
    static void SetBikeUnlockSequence(bool value);
    static bool UseNitro();
    static void SetUseNitro(bool value);
    static int RefillNitro();
    static void SetRefillNitro(int value);
    static int AttributionInterDisplayedTime();
    static void SetAttributionInterDisplayedTime(int value);
    static bool MediationEnableAd();
    static void SetMediationEnableAd(bool value);

    // Through the table: the stored value, or the row's default; a key without a row logs
    // "Fetching Remote Config Data Key <key> not found!" and gives 0, false or empty text.
    static int GetIntData(const std::string& key);
    static float GetFloatData(const std::string& key);
    static bool GetBoolData(const std::string& key);
    static std::string GetStringData(const std::string& key);
};

}  // namespace QuenloSDK
