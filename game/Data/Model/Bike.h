#pragma once
// A bike of the garage: prices, rarity, how it is obtained, its base stats and power rate, and
// the racing kit's vehicle definition that races it.
#include <string>

#include "game/Data/Model/BaseItem.h"
#include "game/Data/Model/BikeClaimType.h"
#include "game/Data/Model/BikeSkin.h"
#include "game/Data/Model/Rarity.h"
#include "game/Data/Model/RowRef.h"

namespace Data::Model {

class Bike : public BaseItem {
public:
    ResourcePath Prefab;       // display template for the garage stage
    std::string DefinitionID;  // ID of the racing kit's vehicle definition
    int Price = 0;
    int BaseUpgradePrice = 0;  // price of the first upgrade level of any stat
    RowRef<Data::Model::Rarity> Rarity;
    BikeClaimType ClaimType = BikeClaimType::Free;
    int TopSpeed = 0;  // base stats, raised by one per upgrade level
    int Acceleration = 0;
    int Handling = 0;
    int Brake = 0;
    int MaxTopSpeed = 0;  // carried, read by no code
    int MaxAcceleration = 0;
    int MaxHandling = 0;
    int MaxBrake = 0;
    int Power = 0;                         // base power rate
    int MaxPower = 0;                      // power rate shown as the maximum
    bool IsEnable = false;                 // carried, read by no code
    int DisplayIndex = 0;                  // sort key of the bike list
    int AdNumToUnlock = 0;                 // rewarded ads that unlock the bike
    RowRef<BikeSkin> PreviewBodyMaterial;  // shown while a bike not owned is previewed
    RowRef<BikeSkin> DefaultBodyMaterial;  // owned and worn from the unlock on
};

}  // namespace Data::Model
