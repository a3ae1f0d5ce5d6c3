#pragma once
// The player profile in memory: cash, bikes with their upgrades and skins, rider parts,
// progress, tutorial records, shop and ad counters and a few flags. One profile for the whole
// run, made on first use; screens and services read and change it directly, and changes reach
// the profile file with the next save. Grants post on the message bus and send metrics.
#include <optional>
#include <string_view>
#include <vector>

#include "game/Data/Model/Bike.h"
#include "game/Data/Model/BikeSkin.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Data/Model/RiderType.h"
#include "game/Scripts/DataPersistence/IDataPersistence.h"
#include "game/Scripts/User/AdInterInfo.h"
#include "game/Scripts/User/DailyRewardInfo.h"
#include "game/Scripts/User/InsertionOrderedMap.h"
#include "game/Scripts/User/RiderPartInfo.h"
#include "game/Scripts/User/SurveyData.h"
#include "game/Scripts/User/TutorialData.h"
#include "game/Scripts/User/TutorialStepEnum.h"
#include "game/Scripts/User/UserBikeData.h"
#include "game/Scripts/User/UserShopVehicleData.h"

class UserInfo final : public IDataPersistence {
public:
    static UserInfo& Instance();
    // A fresh empty profile in place of the one in use (tests only; the game never replaces it).
    static void ResetForTests();

    InsertionOrderedMap<int, ::TutorialData> tutorialData;
    int currentBikeID = 0;
    int selectedBikeID = 0;     // not saved
    bool isBuyNewBike = false;  // not saved
    bool isUnlockDailyReward = false;
    bool IsDataLoading = false;  // not saved
    ::SurveyData surveyData;
    InsertionOrderedMap<int, UserBikeData> ownedBikeData;
    InsertionOrderedMap<int, UserShopVehicleData> ownedShopVehicleData;
    ::RiderPartInfo riderPartInfo;
    std::vector<int> ownedShopProducts;
    int controlType = 0;
    float musicVolume = 0.0f;
    float sfxVolume = 0.0f;
    bool isNewUser = false;
    bool isRating = false;
    bool firstShowChallenge = false;  // not used
    bool unlockShowChallenge = false;
    bool RemoveAds = false;
    int garageOpenCount = 0;
    bool firstPlay = false;
    int lastRatingLevel = 0;
    int graphicLevel = 0;
    int tutorialStep = 0;
    int level = 0;                                     // highest campaign level open, from 1
    std::optional<::DailyRewardInfo> DailyRewardInfo;  // none until a record is loaded
    ::AdInterInfo adInterInfo;

    int Cash() const { return _cash; }
    // Sets cash and posts "UpdateResource" {"id": 1000}, also when the value is unchanged.
    void SetCash(int value);
    // Cash + amount, held at the int range instead of wrapping.
    void AddCash(int amount);

    bool CanForceInternet() const { return true; }
    UserBikeData* CurrentBike() { return GetBikeById(currentBikeID); }

    void LoadData(const UserData& data) override;
    void SaveData(UserData& data) override;

    void SetRemoveAds(bool value);
    void SetControlType(int type);

    void AddRewardItem(const Data::Model::RewardItem& reward);
    void UnlockBike(const Data::Model::Bike& bikeConfig, bool showReward);
    void UnlockBikeSkin(const Data::Model::BikeSkin* skin);
    void UnlockRiderPart(const Data::Model::RiderPart& part, bool showReward);

    void SetCurrentBike(int bikeID);
    bool IsOwnedBike(int bikeID) const;
    UserBikeData* GetBikeById(int bikeID);
    const UserBikeData* GetBikeById(int bikeID) const;
    UserBikeData* GetBikeByUid(std::string_view uid);

    bool IsOwnedRiderPart(int partID) const;
    int GetSelectedRiderPart(Data::Model::RiderType type) const;
    bool CheckSelectedRiderPart(int partID, Data::Model::RiderType type) const;
    bool SetSelectedRiderPart(int partID, Data::Model::RiderType type, bool recheckList);

    UserShopVehicleData& GetShopVehicleData(int vehicleID);
    void RemoveShopCarData(int vehicleID);

    bool IsTutorialCompleted(TutorialStepEnum index) const;
    ::TutorialData& GetTutorialData(int index);
    void SetTutorialData(int index, int subIndex);

private:
    UserInfo() = default;

    // Makes a bike record from its row: definition, default skin owned and worn.
    static UserBikeData NewBikeRecord(const Data::Model::Bike& bikeConfig, bool unlocked);

    int _cash = 0;
};
