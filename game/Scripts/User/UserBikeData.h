#pragma once
// The profile's record of one bike: owned or not, the four upgrade levels (0 to 5), the skins
// owned and worn, and the rules read off the bike's sheet row: upgrade price, stat value and
// power rate. A record whose bike row is missing answers 0 with the miss logged.
#include <optional>
#include <string>
#include <vector>

#include "game/Data/Model/Bike.h"
#include "game/Data/Model/BikeSkin.h"
#include "game/Data/Model/Rarity.h"
#include "game/Data/Model/UpgradeBikeType.h"

class UserBikeData {
public:
    explicit UserBikeData(int bikeId = 0) : ID(bikeId) {}

    int ID = 0;
    std::optional<std::string> DefinitionID;  // the kit's vehicle definition, none when new
    bool IsUnlocked = true;                   // false for a record made only to hold a granted skin
    int TopSpeedLevel = 0;
    int AccelerationLevel = 0;
    int HandlingLevel = 0;
    int BrakeLevel = 0;
    std::vector<int> OwnedSkinIDs;  // in order of gain
    int SelectedSkinID = 0;

    // Base power plus the rarity's bonus per upgrade level; the base power when the rarity does
    // not resolve; 0 (logged) when the bike row is missing.
    int PowerRate() const;
    static int GetBonusPower(const Data::Model::Bike& bikeConfig,
                             const Data::Model::Rarity& rarityConfig, const UserBikeData& levels);
    int GetBonusPower(const Data::Model::Bike& bikeConfig,
                      const Data::Model::Rarity& rarityConfig) const {
        return GetBonusPower(bikeConfig, rarityConfig, *this);
    }

    // BaseUpgradePrice + rarity UpgradePrice x the stat's level; 0 without row or rarity.
    int GetUpgradePriceByType(UpgradeBikeType type) const;
    int GetUpgradeLevelByType(UpgradeBikeType type) const;
    // The row's base stat + the stat's level; 0 without row.
    int GetUpgradeStatByType(UpgradeBikeType type) const;
    // One level more; the upgrade screen allows it only below 5.
    void UpgradeStatByType(UpgradeBikeType type);
    // The power rate after one more level of the stat (unchanged above level 4).
    int GetPowerRateIfUpgrade(UpgradeBikeType type) const;
    bool IsFullyUpgraded() const;
    bool IsOwnedSkin(int skinID) const;
    // Appends and wears the skin, posts "OnUnlockSkin" then "OnSelectSkin"; nothing when owned.
    void UnlockSkin(const Data::Model::BikeSkin& bikeSkin, bool showReward);
    static int CalculateUpgradeStat(int baseStat, int level) { return baseStat + level; }

    bool operator==(const UserBikeData&) const = default;

private:
    int* LevelOf(UpgradeBikeType type);
};
