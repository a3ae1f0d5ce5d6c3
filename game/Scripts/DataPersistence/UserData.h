#pragma once
// The save record of the player profile: what the profile file holds. Its JSON form is fixed:
// one compact object with the members in the order below (names as spelled here), floats in
// their shortest form ("1.0"), maps as objects keyed by the int key in insertion order.
// Reading is tolerant: a missing member keeps its new-record value, unknown members are
// ignored, names also match in other letter case, and a null keeps the member's default (with a
// log line) instead of failing the read; a value of the wrong kind fails the whole read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/User/AdInterInfo.h"
#include "game/Scripts/User/DailyRewardInfo.h"
#include "game/Scripts/User/InsertionOrderedMap.h"
#include "game/Scripts/User/RiderPartInfo.h"
#include "game/Scripts/User/SurveyData.h"
#include "game/Scripts/User/TutorialData.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserShopVehicleData.h"

class UserData {
public:
    UserData() = default;

    InsertionOrderedMap<int, UserShopVehicleData> OwnedShopVehicleData;
    int CurrentBikeID = 0;
    // Stamped by the persistence manager at each save: the save moment as a local binary date
    // (bit 63 set, bits 0-61 UTC ticks of 100 ns since 0001-01-01).
    std::int64_t LastUpdated = 0;
    // Seconds since 1970 on the UTC-minus-6-hours clock, stamped at each save; never read.
    double LastSaveTime = 0.0;
    int Cash = 0;
    InsertionOrderedMap<int, ::TutorialData> TutorialData;
    ::SurveyData SurveyData;
    InsertionOrderedMap<int, UserBikeData> OwnedBikeData;
    ::RiderPartInfo RiderPartInfo;
    std::vector<int> OwnedShopProducts;
    int LastRatingLevel = 0;
    int ControlType = 0;
    float MusicVolume = 1.0f;
    float SFXVolume = 1.0f;
    bool IsNewUser = true;
    bool IsRating = false;
    int GarageOpenCount = 0;
    int GraphicLevel = 1;
    int TutorialStep = 0;
    bool RemoveAds = false;
    int curLevel = 1;
    bool FirstPlay = false;
    ::DailyRewardInfo DailyRewardInfo;
    ::AdInterInfo AdInterInfo;
    bool IsUnlockDailyReward = false;
    bool IsUnlockShowChallenge = false;
};

// The record as one line of JSON. A bike record's PowerRate is computed from its sheet row at
// the time of writing (0, logged, when the row is missing).
std::string UserDataToJson(const UserData& data);

// Reads a record from JSON text into `out` (a new record first). False, with the reason in
// `error` and `out` untouched, when the text is not a JSON object of this shape.
bool UserDataFromJson(std::string_view text, UserData& out, std::string& error);
