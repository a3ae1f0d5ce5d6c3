/*
 * Holds the player's profile in one lazily created instance and applies the rules for changing it.
 * LoadData and SaveData copy it as a whole from and to UserData, and writing that to storage is
 * not done here. Rewards enter through AddRewardItem, which finds the sheet row and passes it to
 * the matching unlock method. The bike, shop and tutorial records live in insertion-ordered maps
 * backed by a vector, so a pointer or reference to a record holds only until an entry is added to
 * or erased from the same map.
 */
#include "game/Scripts/User/UserInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/PlayerPrefs.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/UIResourceSource.h"
#include "game/Scripts/DataPersistence/UserData.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scripts/Manager/GameServiceLink.h"

namespace {

constexpr int kCashResourceId = 1000;

// A function-local static is built on first use, so the profile does not depend on the
// initialization order of other globals.
std::unique_ptr<UserInfo>& instanceSlot() {
    static std::unique_ptr<UserInfo> instance;
    return instance;
}

// Hands the profile's control scheme to the kit's input settings, which the on-screen controls
// read. A value that names no scheme (a damaged profile) gives the touch controls.
void ApplyControlTypeToKit(int type) {
    VOXA::VOXACore* core = VOXA::VOXACore::Instance();
    if (core == nullptr) {
        engine::Log::Error("Control type " + std::to_string(type) +
                           " not applied: the racing kit's settings are missing");
        return;
    }
    auto scheme = VOXA::MobileControlType::Touch;
    // The range is tested before the cast, so a number from a damaged save never becomes a scheme
    // outside Touch to Tilt.
    if (type >= static_cast<int>(VOXA::MobileControlType::Touch) &&
        type <= static_cast<int>(VOXA::MobileControlType::Tilt)) {
        scheme = static_cast<VOXA::MobileControlType>(type);
    } else {
        engine::Log::Warning("Unknown control type " + std::to_string(type) +
                             "; the touch controls are used");
    }
    core->InputSettings().mobileControlType = scheme;
}

void ShowOne(int id) {
    Data::Model::RewardItem reward;
    reward.ItemId = id;
    reward.Quantity = 1;
    GameServiceLink::ShowRewards({reward});
}

}  // namespace

UserInfo& UserInfo::Instance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The reader calls Instance() each time instead of capturing the object, so it follows a
        // profile replaced by ResetForTests.
        slot.reset(new UserInfo());
        // The cash counter reads the profile's cash.
        UIResourceSource::Cash = [] { return Instance().Cash(); };
    }
    return *slot;
}

void UserInfo::ResetForTests() {
    // The old profile is destroyed here, so references taken from Instance() earlier must be
    // fetched again.
    instanceSlot().reset(new UserInfo());
}

void UserInfo::SetCash(int value) {
    // Stored before the post, so a listener that reads Cash() gets the new amount.
    _cash = value;
    NotificationCenter::Instance().Post(NT::UpdateResource,
                                        NotificationData{{"id", kCashResourceId}});
}

void UserInfo::AddCash(int amount) {
    // Added in 64 bits and clamped: 2147483600 + 100 gives 2147483647. A negative amount lowers
    // the cash, and the clamp does not stop at zero.
    const std::int64_t sum = std::int64_t{_cash} + amount;
    SetCash(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max())));
}

// Overwrites the profile field by field and mirrors SaveData; a new saved field needs a line in
// both, or it is lost between runs.
void UserInfo::LoadData(const UserData& data) {
    tutorialData = data.TutorialData;
    currentBikeID = data.CurrentBikeID;
    isUnlockDailyReward = data.IsUnlockDailyReward;
    surveyData = data.SurveyData;
    ownedBikeData = data.OwnedBikeData;
    ownedShopVehicleData = data.OwnedShopVehicleData;
    riderPartInfo = data.RiderPartInfo;
    ownedShopProducts = data.OwnedShopProducts;
    controlType = data.ControlType;
    musicVolume = data.MusicVolume;
    sfxVolume = data.SFXVolume;
    isNewUser = data.IsNewUser;
    isRating = data.IsRating;
    unlockShowChallenge = data.IsUnlockShowChallenge;
    RemoveAds = data.RemoveAds;
    garageOpenCount = data.GarageOpenCount;
    firstPlay = data.FirstPlay;
    lastRatingLevel = data.LastRatingLevel;
    graphicLevel = data.GraphicLevel;
    tutorialStep = data.TutorialStep;
    level = data.curLevel;
    DailyRewardInfo = data.DailyRewardInfo;
    _cash = data.Cash;  // without a post: nothing listens for a load
    adInterInfo = data.AdInterInfo;
    // Must follow the copy above, which brings in the saved count; the session count starts again
    // with each load.
    adInterInfo.adInterPerSession = 0;
    // The kit keeps its own setting, so the loaded scheme has to be passed on.
    ApplyControlTypeToKit(controlType);
}

void UserInfo::SaveData(UserData& data) {
    data.TutorialData = tutorialData;
    data.CurrentBikeID = currentBikeID;
    data.IsUnlockDailyReward = isUnlockDailyReward;
    data.SurveyData = surveyData;
    data.OwnedBikeData = ownedBikeData;
    data.OwnedShopVehicleData = ownedShopVehicleData;
    data.RiderPartInfo = riderPartInfo;
    data.OwnedShopProducts = ownedShopProducts;
    data.ControlType = controlType;
    data.MusicVolume = musicVolume;
    data.SFXVolume = sfxVolume;
    data.IsNewUser = isNewUser;
    data.IsRating = isRating;
    data.IsUnlockShowChallenge = unlockShowChallenge;
    data.RemoveAds = RemoveAds;
    data.GarageOpenCount = garageOpenCount;
    data.FirstPlay = firstPlay;
    data.LastRatingLevel = lastRatingLevel;
    data.GraphicLevel = graphicLevel;
    data.TutorialStep = tutorialStep;
    data.curLevel = level;
    // A profile without a calendar is saved as an empty one with start time 0. The leading ::
    // names the type, which the member of the same name hides here.
    data.DailyRewardInfo = DailyRewardInfo.value_or(::DailyRewardInfo{});
    data.Cash = _cash;
    data.AdInterInfo = adInterInfo;
}

void UserInfo::SetRemoveAds(bool value) {
    RemoveAds = value;
    // The flag is also kept in the player preferences, apart from the profile data that SaveData
    // fills.
    engine::PlayerPrefs::SetInt("RemoveAds", value ? 1 : 0);
    if (value) {
        if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
            mediation->OnRemoveAds();
        }
    }
}

void UserInfo::SetControlType(int type) {
    // The number is kept as given, even when it names no scheme and the kit falls back to touch.
    controlType = type;
    ApplyControlTypeToKit(type);
}

// The row's dynamic type picks the grant. Quantity counts for resources only: a bike, skin or
// rider part is granted once, and one already owned changes nothing. An id without a row is
// dropped.
void UserInfo::AddRewardItem(const Data::Model::RewardItem& reward) {
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Error("Cannot Find item ID " + std::to_string(reward.ItemId));
        return;
    }
    const auto row = data->GetItemById<Data::Model::IBaseItem>(reward.ItemId);
    if (!row) {
        return;
    }
    if (const auto* bike = dynamic_cast<const Data::Model::Bike*>(row.get())) {
        UnlockBike(*bike, false);
    } else if (const auto* skin = dynamic_cast<const Data::Model::BikeSkin*>(row.get())) {
        UnlockBikeSkin(skin);
    } else if (const auto* part = dynamic_cast<const Data::Model::RiderPart*>(row.get())) {
        UnlockRiderPart(*part, false);
    } else if (dynamic_cast<const Data::Model::Resource*>(row.get())) {
        AddCash(reward.Quantity);
    }
}

// A fresh record owns and wears the bike's default skin. If that skin does not resolve, the record
// is still returned, with no skins and a selected id of 0.
UserBikeData UserInfo::NewBikeRecord(const Data::Model::Bike& bikeConfig, bool unlocked) {
    UserBikeData record(bikeConfig.id());
    record.DefinitionID = bikeConfig.DefinitionID;
    record.IsUnlocked = unlocked;
    if (const auto skin = bikeConfig.DefaultBodyMaterial.get()) {
        record.OwnedSkinIDs = {skin->id()};
        record.SelectedSkinID = skin->id();
    } else {
        engine::Log::Error("Bike " + bikeConfig.Id + " has no default skin");
    }
    return record;
}

void UserInfo::UnlockBike(const Data::Model::Bike& bikeConfig, bool showReward) {
    const int id = bikeConfig.id();
    // There are three cases: an unlocked record ends the call, a locked one is switched on, and a
    // missing one is created. The last two go on to the post, the shop clean-up and the metric.
    if (UserBikeData* record = GetBikeById(id)) {
        if (record->IsUnlocked) {
            return;
        }
        record->IsUnlocked = true;  // a record that held granted skins: they stay
    } else {
        ownedBikeData.Set(id, NewBikeRecord(bikeConfig, true));
    }
    if (showReward) {
        ShowOne(id);
    }
    NotificationCenter::Instance().Post(NT::OnUnlockBike, NotificationData{{"bikeID", id}});
    RemoveShopCarData(id);
    GameServiceLink::SendMetric("unlock_new_bike");
}

// A skin may arrive before its bike. For bike 7 without a record, a locked record with the default
// skin is made, then the new skin is added and worn; IsOwnedBike(7) stays false until UnlockBike
// switches the same record on.
void UserInfo::UnlockBikeSkin(const Data::Model::BikeSkin* skin) {
    if (skin == nullptr) {
        return;
    }
    UserBikeData* record = GetBikeById(skin->BikeId);
    if (record == nullptr) {
        const DataManager* data = DataManager::Instance();
        const auto bike = data ? data->GetItemById<Data::Model::Bike>(skin->BikeId) : nullptr;
        if (!bike) {
            engine::Log::Error("Skin " + skin->Id + " belongs to no known bike; not granted");
            return;
        }
        // The pointer leads into the map's storage and is used at once, before another insertion
        // could move it.
        record = &ownedBikeData.Set(skin->BikeId, NewBikeRecord(*bike, false));
    }
    record->UnlockSkin(*skin, false);
}

void UserInfo::UnlockRiderPart(const Data::Model::RiderPart& part, bool showReward) {
    const int id = part.id();
    if (IsOwnedRiderPart(id)) {
        return;
    }
    riderPartInfo.ownedRiderPartIds.push_back(id);
    // The ownership check is switched off because the id was added just above; a new part is worn
    // at once.
    SetSelectedRiderPart(id, part.Type, false);
    if (showReward) {
        ShowOne(id);
    }
    GameServiceLink::SendMetric("unlock_new_costume");
}

void UserInfo::SetCurrentBike(int bikeID) {
    // The selection follows an unowned bike too, but currentBikeID, the one that SaveData writes,
    // and the kit's vehicle change only for an owned bike.
    selectedBikeID = bikeID;
    if (!IsOwnedBike(bikeID)) {
        return;
    }
    currentBikeID = bikeID;
    const DataManager* data = DataManager::Instance();
    // Empty when the kit has no definition of the bike (the lookup logs why).
    VOXA::VOXACore::runtimeData.SelectedVehicle =
        data ? data->GetDefinitionByBikeID(bikeID) : nullptr;
}

bool UserInfo::IsOwnedBike(int bikeID) const {
    const UserBikeData* record = GetBikeById(bikeID);
    // A record alone is no proof of ownership, since a locked one may exist just to hold skins.
    return record != nullptr && record->IsUnlocked;
}

UserBikeData* UserInfo::GetBikeById(int bikeID) {
    return ownedBikeData.Find(bikeID);
}

const UserBikeData* UserInfo::GetBikeById(int bikeID) const {
    return ownedBikeData.Find(bikeID);
}

UserBikeData* UserInfo::GetBikeByUid(std::string_view uid) {
    for (auto& [id, record] : ownedBikeData) {
        // Records without a definition are skipped; if two share one, the earlier inserted wins.
        if (record.DefinitionID && *record.DefinitionID == uid) {
            return &record;
        }
    }
    return nullptr;
}

bool UserInfo::IsOwnedRiderPart(int partID) const {
    const auto& owned = riderPartInfo.ownedRiderPartIds;
    return std::find(owned.begin(), owned.end(), partID) != owned.end();
}

int UserInfo::GetSelectedRiderPart(Data::Model::RiderType type) const {
    return type == Data::Model::RiderType::Suit ? riderPartInfo.selectedSuitID
                                                : riderPartInfo.selectedHelmetID;
}

bool UserInfo::CheckSelectedRiderPart(int partID, Data::Model::RiderType type) const {
    switch (type) {
        case Data::Model::RiderType::Helmet:
            return riderPartInfo.selectedHelmetID == partID;
        case Data::Model::RiderType::Suit:
            return riderPartInfo.selectedSuitID == partID;
    }
    return false;
}

// False means that the part was already worn. A part refused by the ownership check also gives
// true, so CheckSelectedRiderPart is the way to ask what is worn.
bool UserInfo::SetSelectedRiderPart(int partID, Data::Model::RiderType type, bool recheckList) {
    if (recheckList && !IsOwnedRiderPart(partID)) {
        return true;
    }
    int* selected = nullptr;
    switch (type) {
        case Data::Model::RiderType::Helmet:
            selected = &riderPartInfo.selectedHelmetID;
            break;
        case Data::Model::RiderType::Suit:
            selected = &riderPartInfo.selectedSuitID;
            break;
    }
    if (selected == nullptr) {
        return true;
    }
    if (*selected == partID) {
        return false;
    }
    *selected = partID;
    return true;
}

// Creates the record on first request, so even a mere read adds an entry that SaveData will write.
UserShopVehicleData& UserInfo::GetShopVehicleData(int vehicleID) {
    if (UserShopVehicleData* record = ownedShopVehicleData.Find(vehicleID)) {
        return *record;
    }
    return ownedShopVehicleData.Set(vehicleID, UserShopVehicleDataFactory::Create(vehicleID));
}

void UserInfo::RemoveShopCarData(int vehicleID) {
    // Erasing an id that has no record does nothing, so UnlockBike need not check first.
    ownedShopVehicleData.Erase(vehicleID);
}

// Only looks up: a step without a record counts as not completed, and none is created for it.
bool UserInfo::IsTutorialCompleted(TutorialStepEnum index) const {
    const ::TutorialData* record = tutorialData.Find(static_cast<int>(index));
    return record != nullptr && record->isCompleted;
}

::TutorialData& UserInfo::GetTutorialData(int index) {
    // A first request creates the step at sub-step 0, not completed, and stores it in the profile.
    if (::TutorialData* record = tutorialData.Find(index)) {
        return *record;
    }
    return tutorialData.Set(index, ::TutorialData{index, 0, false});
}

void UserInfo::SetTutorialData(int index, int subIndex) {
    if (::TutorialData* record = tutorialData.Find(index)) {
        // Only the sub-step changes, so a completed step stays completed: step 2 at sub-step 1 set
        // to 3 keeps its isCompleted flag.
        record->subStep = subIndex;
        return;
    }
    tutorialData.Set(index, ::TutorialData{index, subIndex, false});
}
