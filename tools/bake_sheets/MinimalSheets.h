/*
 * Builds a set of CSV texts, keyed by sheet name, whose rows refer to one another by id. The map
 * is returned by value, so a caller can change its copy freely. An id that is changed in one sheet
 * has to be changed in the rows that name it.
 */
#pragma once
// A minimal set of the game's sheets that bakes cleanly (one row where a row is needed, the 16
// levels the challenge needs), by sheet name: the sheet baker's tests break one thing in it,
// and its fuzz target swaps one sheet for the input.
#include <map>
#include <string>

namespace bake {

inline std::map<std::string, std::string> ValidSheets() {
    std::string levels =
        "Id,Name,Desc,Icon,Session,Prefab,LevelIndex,Slots,RequirePower,AiDifficulty,LapCount,"
        "Top1,Top2,Top3,Top4,RewardSeason\n";
    // Ids run from 6001 to 6016 and level indexes from 0 to 15, so both stay unique and the
    // indexes leave no gap. All of them belong to season 5001.
    for (int i = 0; i < 16; ++i) {
        levels += std::to_string(6001 + i) + ",Level,,,5001,Level/Level_1," + std::to_string(i) +
                  ",4,100,0,1,400,200,100,50,0\n";
    }
    // The bike shows the links: 1001 names rarity 3001 and skin 2001, that skin names bike 1001
    // back, and InitialBikeID names the bike. The daily reward grants 200 of resource 1000 and one
    // of rider part 4001. The notification title is quoted because it holds a comma.
    return {
        {"Resource",
         "Id,Name,Desc,Icon,ResourceIcon,Limit,Duration,Bonus,SpriteId\n"
         "1000,Cash,,,UI/Cash,0,0,0,0\n"},
        {"Constant",
         "Key,Value,Description\n"
         "InitialBikeID,1001,\nInitialCash,500,\nInitialHelmetID,4001,\n"
         "InitialSuitID,4101,\nCashAdReward,300,\nUnlockChallenge,16,\n"
         "UnlockDailyReward,3,\n"},
        {"Rarity",
         "Id,Name,Desc,Icon,UpgradePrice,Level,TopSpeed,Acceleration,Handling,Brake,"
         "Power,Color,Background\n"
         "3001,Common,,,40,1,3,2,2,1,8,9E9E9E,bg\n"},
        {"Bike",
         "Id,Name,Desc,Icon,Prefab,DefinitionID,Price,BaseUpgradePrice,Rarity,ClaimType,"
         "TopSpeed,Acceleration,Handling,Brake,MaxTopSpeed,MaxAcceleration,MaxHandling,"
         "MaxBrake,Power,MaxPower,IsEnable,DisplayIndex,AdNumToUnlock,"
         "PreviewBodyMaterial,DefaultBodyMaterial\n"
         "1001,Scout,,,Bike/Bike_1,bike_a,0,100,3001,Free,140,40,45,40,145,45,50,45,100,"
         "140,true,1,0,2001,2001\n"},
        {"Level", levels},
        {"Season", "Id,Name,Desc,Icon,Priority\n5001,Rookie,,,1\n"},
        {"BikeSkin",
         "Id,Name,Desc,Icon,Material,BikeId,Price,IsEnable,Rarity\n"
         "2001,Factory,,,M/1,1001,0,true,3001\n"},
        {"DailyReward", "Id,Name,Desc,Icon,Day,Rewards\n7001,Day 1,,,1,1000:200;4001:1\n"},
        {"RiderPart",
         "Id,Name,Desc,Icon,Material,Price,Type,IsEnable,Rarity\n"
         "4001,Helmet,,,M/H,0,Helmet,true,3001\n4101,Suit,,,M/S,0,Suit,true,3001\n"},
        {"ShopProduct",
         "Id,Name,Desc,Icon,CashIcon,Type,ItemReward,ItemAmount,CashReward,Price,"
         "DiscountPercent,RemoveAds,IsEnable\n"
         "8001,Pack,,,C,Consumable,0,0,5000,1,0,false,true\n"},
        {"Notify",
         "Id,Name,Desc,Icon,Title,Message,DeliveryTime,Interval,GroupId\n"
         "9001,N,,,\"Hello, rider\",Ride!,43200,86400,1\n"},
    };
}

}  // namespace bake
