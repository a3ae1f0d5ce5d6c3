/*
 * Derives a bike's price, stats and power from the levels in its record and the sheet rows behind
 * its ID. The rows are looked up again on each call, so nothing derived is stored and a level
 * change shows in the next answer. Sums are formed in 64 bits and narrowed through Saturate.
 * Upgrading only raises a level and takes no payment, while unlocking a skin changes the record
 * first and then tells the rest of the game.
 */
#include "game/Scripts/User/UserBikeData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/GameServiceLink.h"

namespace {

// IsFullyUpgraded and the power preview use this limit; UpgradeStatByType does not enforce it, so
// its caller has to.
constexpr int kMaxUpgradeLevel = 5;

// Sheet arithmetic stays in range: an absurd row must not wrap a price or a power rate.
int Saturate(std::int64_t value) {
    // Clamping comes before the cast: 3000000000 becomes 2147483647 instead of a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::shared_ptr<const Data::Model::Bike> BikeRow(int id) {
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Error("Cannot Find item ID " + std::to_string(id));
        return nullptr;
    }
    return data->GetItemById<Data::Model::Bike>(id);
}

// The power that one level of the given stat adds; a value outside the four stats adds 0.
int RarityBonus(const Data::Model::Rarity& rarity, UpgradeBikeType type) {
    switch (type) {
        case UpgradeBikeType::MaxSpeed:
            return rarity.TopSpeed;
        case UpgradeBikeType::Acceleration:
            return rarity.Acceleration;
        case UpgradeBikeType::Handling:
            return rarity.Handling;
        case UpgradeBikeType::Brake:
            return rarity.Brake;
    }
    return 0;
}

// Keeps other enum values out of the formulas: their level reads as 0, so without this test the
// price would come out as the bare base price.
bool IsStat(UpgradeBikeType type) {
    return type == UpgradeBikeType::MaxSpeed || type == UpgradeBikeType::Acceleration ||
           type == UpgradeBikeType::Handling || type == UpgradeBikeType::Brake;
}

}  // namespace

int UserBikeData::GetBonusPower(const Data::Model::Bike& bikeConfig,
                                const Data::Model::Rarity& rarityConfig,
                                const UserBikeData& levels) {
    // Widening each level first makes its product 64-bit as well. With Power 100, top speed level
    // 2 at 3 per level, brake level 1 at 4 and the other levels 0, the result is 100 + 6 + 4 =
    // 110.
    return Saturate(std::int64_t{bikeConfig.Power} +
                    std::int64_t{levels.TopSpeedLevel} * rarityConfig.TopSpeed +
                    std::int64_t{levels.AccelerationLevel} * rarityConfig.Acceleration +
                    std::int64_t{levels.HandlingLevel} * rarityConfig.Handling +
                    std::int64_t{levels.BrakeLevel} * rarityConfig.Brake);
}

int UserBikeData::PowerRate() const {
    const auto bike = BikeRow(ID);
    if (!bike) {
        return 0;
    }
    const auto rarity = bike->Rarity.get();
    return rarity ? GetBonusPower(*bike, *rarity) : bike->Power;
}

int UserBikeData::GetUpgradeLevelByType(UpgradeBikeType type) const {
    switch (type) {
        case UpgradeBikeType::MaxSpeed:
            return TopSpeedLevel;
        case UpgradeBikeType::Acceleration:
            return AccelerationLevel;
        case UpgradeBikeType::Handling:
            return HandlingLevel;
        case UpgradeBikeType::Brake:
            return BrakeLevel;
    }
    return 0;
}

// Gives write access to the level behind a stat, or null for a value that names none, which
// UpgradeStatByType then ignores.
int* UserBikeData::LevelOf(UpgradeBikeType type) {
    switch (type) {
        case UpgradeBikeType::MaxSpeed:
            return &TopSpeedLevel;
        case UpgradeBikeType::Acceleration:
            return &AccelerationLevel;
        case UpgradeBikeType::Handling:
            return &HandlingLevel;
        case UpgradeBikeType::Brake:
            return &BrakeLevel;
    }
    return nullptr;
}

int UserBikeData::GetUpgradePriceByType(UpgradeBikeType type) const {
    if (!IsStat(type)) {
        return 0;
    }
    const auto bike = BikeRow(ID);
    const auto rarity = bike ? bike->Rarity.get() : nullptr;
    if (!rarity) {
        return 0;
    }
    // With a base price of 500 and a rarity price of 200, the upgrade from level 0 costs 500 and
    // the one from level 3 costs 500 + 600 = 1100.
    return Saturate(std::int64_t{bike->BaseUpgradePrice} +
                    std::int64_t{rarity->UpgradePrice} * GetUpgradeLevelByType(type));
}

int UserBikeData::GetUpgradeStatByType(UpgradeBikeType type) const {
    if (!IsStat(type)) {
        return 0;
    }
    const auto bike = BikeRow(ID);
    if (!bike) {
        return 0;
    }
    int base = 0;
    switch (type) {
        case UpgradeBikeType::MaxSpeed:
            base = bike->TopSpeed;
            break;
        case UpgradeBikeType::Acceleration:
            base = bike->Acceleration;
            break;
        case UpgradeBikeType::Handling:
            base = bike->Handling;
            break;
        case UpgradeBikeType::Brake:
            base = bike->Brake;
            break;
    }
    return Saturate(std::int64_t{base} + GetUpgradeLevelByType(type));
}

void UserBikeData::UpgradeStatByType(UpgradeBikeType type) {
    // The upper test only prevents signed overflow, which is undefined behaviour.
    if (int* level = LevelOf(type); level && *level < std::numeric_limits<int>::max()) {
        ++*level;
    }
}

int UserBikeData::GetPowerRateIfUpgrade(UpgradeBikeType type) const {
    // At level 4 one more step is still previewed, so a power of 120 with a bonus of 3 gives 123;
    // at level 5 the answer stays 120.
    if (GetUpgradeLevelByType(type) > kMaxUpgradeLevel - 1) {
        return PowerRate();
    }
    if (!IsStat(type)) {
        return 0;
    }
    const auto bike = BikeRow(ID);
    const auto rarity = bike ? bike->Rarity.get() : nullptr;
    if (!rarity) {
        return 0;
    }
    return Saturate(std::int64_t{PowerRate()} + RarityBonus(*rarity, type));
}

bool UserBikeData::IsFullyUpgraded() const {
    return TopSpeedLevel >= kMaxUpgradeLevel && AccelerationLevel >= kMaxUpgradeLevel &&
           HandlingLevel >= kMaxUpgradeLevel && BrakeLevel >= kMaxUpgradeLevel;
}

bool UserBikeData::IsOwnedSkin(int skinID) const {
    return std::find(OwnedSkinIDs.begin(), OwnedSkinIDs.end(), skinID) != OwnedSkinIDs.end();
}

void UserBikeData::UnlockSkin(const Data::Model::BikeSkin& bikeSkin, bool showReward) {
    const int id = bikeSkin.id();
    // A skin granted twice changes nothing: no second entry, no posts, no metric, and the skin
    // worn now stays on.
    if (IsOwnedSkin(id)) {
        return;
    }
    // The record is complete before the posts, so a listener that reads it finds the skin both
    // owned and worn.
    OwnedSkinIDs.push_back(id);
    SelectedSkinID = id;
    NotificationCenter::Instance().Post(NT::OnUnlockSkin, NotificationData{{"skinID", id}});
    NotificationCenter::Instance().Post(NT::OnSelectSkin, NotificationData{{"skinID", id}});
    if (showReward) {
        Data::Model::RewardItem reward;
        reward.ItemId = id;
        reward.Quantity = 1;
        GameServiceLink::ShowRewards({reward});
    }
    GameServiceLink::SendMetric("unlock_new_costume");
}
