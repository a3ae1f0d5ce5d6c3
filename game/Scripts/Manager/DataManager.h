#pragma once
// The one access point to the static sheet data. LoadData (awaited by the loading screen) loads
// the baked container from the resources at "Data/_Container", builds one list per sheet and one
// registry of every row by id (the first row of an id wins, in the sheet order Resource, Bike,
// Rarity, Level, Season, BikeSkin, DailyReward, RiderPart, ShopProduct, Notify), loads the
// upgrade configuration, preselects the campaign session in the racing kit's selection and posts
// "LoadDataCompleted". Rows are read-only and shared; lookups that miss give none. One instance
// for the whole run.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/Data/Config/GeneralConfig.h"
#include "game/Data/Config/SkinConfig.h"
#include "game/Data/Config/UpgradeConfig.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Data/Model/UpgradeBikeType.h"
#include "game/Data/SheetAsset.h"
#include "game/Data/SheetContainer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Scripts/DataPersistence/SerializableDictionary.h"

class UserBikeData;

namespace VOXA {
struct RaceSession;
struct VehicleDefinition;
}  // namespace VOXA

class DataManager final : public engine::Component {
public:
    template <class T>
    using RowPtr = std::shared_ptr<const T>;
    using ItemPtr = std::shared_ptr<const Data::Model::IBaseItem>;

    static constexpr int RemoveAdsID = 99;

    // The current instance (the latest to wake), or none.
    static DataManager* Instance();

    // Makes this the instance and gives every mode the scene left without a session the
    // racing kit's packaged session of that mode (PackagedSessionPath).
    void Awake() override;

    // ---- Loading ----
    engine::Task<> LoadData();

    // ---- Scene settings ----
    // The race session used for each mode: the kit's shared session asset, which the game flow
    // fills before each race (the race itself runs on a copy).
    SerializableDictionary<VOXA::ModeType, std::shared_ptr<VOXA::RaceSession>> sessions;
    Data::Config::GeneralConfig generalConfig;

    // ---- Lists (in sheet order unless noted), public as the screens read them ----
    std::vector<RowPtr<Data::Model::Resource>> Resource;
    std::vector<RowPtr<Data::Model::DailyReward>> DailyReward;
    std::vector<RowPtr<Data::Model::ShopProduct>> ShopProduct;
    std::vector<RowPtr<Data::Model::Notify>> Notify;
    int CashID = 0;  // id of the last Resource row

    const std::vector<RowPtr<Data::Model::Rarity>>& RarityConfig() const { return rarityConfig; }
    // Every bike, by DisplayIndex; equal indexes keep sheet order.
    const std::vector<RowPtr<Data::Model::Bike>>& ShopBikes() const { return shopBikes; }
    int MaxSeason() const { return static_cast<int>(seasons.size()); }
    int MaxLevel() const { return static_cast<int>(levels.size()); }

    int InitialBikeID() const;
    int InitialCash() const;
    int InitialHelmetID() const;
    int InitialSuitID() const;
    int CashAdReward() const;
    int UnlockChallenge() const;
    int UnlockDailyReward() const;

    // ---- Rows ----
    // The registered row of the id when it is a T; else none, logging
    // "Cannot Find item ID <id>" when isNotify.
    template <class T>
    RowPtr<T> GetItemById(int id, bool isNotify = true) const;

    // ---- Levels and seasons (a level number counts from 1, a LevelIndex from 0) ----
    RowPtr<Data::Model::Level> GetLevel(int index) const;
    RowPtr<Data::Model::Level> GetNextLevel(int index) const;
    int GetLevelRecommendPowerRate(int levelNumber) const;
    // With -1 the profile's current level; with a LevelIndex L the row of LevelIndex L.
    bool IsPowerRateSufficientForNextLevel(int level) const;
    int GetCurrentSessionId(int level) const;
    std::vector<RowPtr<Data::Model::Level>> GetListTrackInSession(int index) const;
    std::vector<RowPtr<Data::Model::Level>> GetLevelsCanPlay() const;
    // A random level from the sixteenth row on; none when there are fewer rows.
    RowPtr<Data::Model::Level> GetLevelChallenge() const;

    // ---- Bikes ----
    int GetBikeBaseStatByType(int id, UpgradeBikeType type) const;
    std::vector<RowPtr<Data::Model::BikeSkin>> GetBikeSkins(int bikeID) const;
    // The first vehicle of the kit's content catalogue whose ID is the bike row's DefinitionID;
    // none, with a log line, when the row or the vehicle is missing.
    std::shared_ptr<VOXA::VehicleDefinition> GetDefinitionByBikeID(int id) const;
    Data::Model::AssetPath GetUpgradeSprite(UpgradeBikeType type) const;
    Data::Model::AssetPath GetCashIcon() const;
    Data::Model::AssetPath GetBgLoading() const;

    // The garage's bike sequence over ShopBikes: each bike after the previous one is fully
    // upgraded.
    int GetNextBikeSequenceIndex(int id) const;
    int GetNextBikeSequenceBikeId(int id) const;
    bool CanUnlockBikeSequence(int id) const;
    static bool ShouldReturnCurrentIndex(const UserBikeData* previousBike,
                                         const UserBikeData* currentBike);
    static bool ShouldReturnPreviousIndex(const UserBikeData* previousBike,
                                          const UserBikeData* currentBike);

    // ---- Rider parts ----
    std::vector<RowPtr<Data::Model::RiderPart>> GetRiderPartsByType(
        Data::Model::RiderType type) const;
    // None when there is no part of the type.
    RowPtr<Data::Model::RiderPart> GetRandomRiderPart(Data::Model::RiderType type) const;

    // ---- Rewards (display of a RewardItem) ----
    Data::Model::AssetPath GetRewardIcon(const Data::Model::RewardItem& reward) const;
    Data::Model::AssetPath GetRewardRarityBackground(const Data::Model::RewardItem& reward) const;
    Data::Model::AssetPath GetRarityBackground(const Data::Model::IBaseItem* item) const;
    std::string GetRewardTypeText(const Data::Model::RewardItem& reward) const;
    static std::string GetItemTypeText(const Data::Model::IBaseItem* item);

    // ---- Colours of the unassigned skin configuration (no caller) ----
    engine::Color GetBody(int index) const;
    engine::Color GetEyes(int index) const;
    engine::Color GetEars(int index) const;
    engine::Color GetCar() const;

    // The kit asset that serves as a mode's session when the scene names none (empty for a
    // value that is no mode).
    static std::string_view PackagedSessionPath(VOXA::ModeType mode);

    // The container's sheet of that name when it is a T; else none, logged "Not Found Sheet ".
    template <class T>
    const T* FindSheet(std::string_view name) const;
    // The first sheet, in container order, that is exactly a T; else none, logged when asked.
    template <class T>
    const T* GetSheetData(bool isNotify = true) const;

    const std::shared_ptr<Data::SheetContainer>& container() const { return container_; }
    bool isLoaded() const { return container_ != nullptr; }

private:
    // The first sheet, in container order, that is exactly a T (and has that name, when given).
    template <class T>
    const T* FirstSheetOf(std::optional<std::string_view> name) const;
    void UsePackagedSessions();
    void FillLists();
    void Register();
    ItemPtr Lookup(int id) const;
    static void LogMiss(int id);
    int Constant(Data::Model::GameConstant key) const;
    static engine::Color PickColour(const std::vector<engine::Color>& colours, int index);

    static inline const char* _path = Data::SheetAsset::kResourcePath;

    std::shared_ptr<Data::SheetContainer> container_;
    std::vector<RowPtr<Data::Model::Bike>> shopBikes;
    std::vector<RowPtr<Data::Model::Rarity>> rarityConfig;
    std::vector<RowPtr<Data::Model::Level>> levels;
    std::vector<RowPtr<Data::Model::BikeSkin>> bikeSkins;
    std::vector<RowPtr<Data::Model::Season>> seasons;
    std::vector<RowPtr<Data::Model::RiderPart>> riderParts;
    std::unordered_map<int, ItemPtr> data;
    Data::Config::SkinConfig _skinConfig;
    std::shared_ptr<Data::Config::UpgradeConfig> _upgradeConfig;
};

template <class T>
const T* DataManager::FirstSheetOf(std::optional<std::string_view> name) const {
    const T* found = nullptr;
    if (container_) {
        container_->ForEachSheet([&](std::string_view sheetName, auto& sheet) {
            if constexpr (std::is_same_v<std::decay_t<decltype(sheet)>, T>) {
                if (found == nullptr && (!name || sheetName == *name)) {
                    found = &sheet;
                }
            }
        });
    }
    return found;
}

template <class T>
const T* DataManager::FindSheet(std::string_view name) const {
    const T* found = FirstSheetOf<T>(name);
    if (found == nullptr) {
        engine::Log::Info("Not Found Sheet " + std::string(name));
    }
    return found;
}

template <class T>
const T* DataManager::GetSheetData(bool isNotify) const {
    const T* found = FirstSheetOf<T>(std::nullopt);
    if (found == nullptr && isNotify) {
        engine::Log::Error("Cannot get data!!!");
    }
    return found;
}

template <class T>
DataManager::RowPtr<T> DataManager::GetItemById(int id, bool isNotify) const {
    if (auto row = std::dynamic_pointer_cast<const T>(Lookup(id))) {
        return row;
    }
    if (isNotify) {
        LogMiss(id);
    }
    return nullptr;
}
