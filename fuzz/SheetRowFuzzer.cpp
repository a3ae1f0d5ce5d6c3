// A sheet of the game's data as the sheet baker reads it: a set of sheets, one of them replaced
// by the input, baked and written as the container text. Input: one byte choosing
// the sheet (in the container's order), then the sheet's CSV text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/bake_sheets/SheetBaker.h"
#include "tools/bake_sheets/SheetSchema.h"

namespace {

// A small set of sheets that bakes cleanly, so that each input is baked in little time; the
// shipped sheets are in the seed corpus.
std::map<std::string, bake::SheetSource> SmallSheets() {
    std::string levels =
        "Id,Name,Desc,Icon,Session,Prefab,LevelIndex,Slots,RequirePower,AiDifficulty,LapCount,"
        "Top1,Top2,Top3,Top4,RewardSeason\n";
    for (int i = 0; i < 16; ++i) {
        levels += std::to_string(6001 + i) + ",Level,,,5001,Level/Level_1," + std::to_string(i) +
                  ",4,100,0,1,400,200,100,50,0\n";
    }
    const std::map<std::string, std::string> texts{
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
    std::map<std::string, bake::SheetSource> sources;
    for (const auto& [name, text] : texts) {
        sources.emplace(name, bake::SheetSource{name + ".csv", text});
    }
    return sources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& schema = bake::ContainerSchema();
    const bake::SheetSchema& sheet = schema[data[0] % schema.size()];
    static const std::map<std::string, bake::SheetSource> small = SmallSheets();
    std::map<std::string, bake::SheetSource> sources = small;
    sources[sheet.name].text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    const bake::BakeResult result = bake::BakeSheets(sources);
    if (result.container) {
        // The tool writes what was baked; the writer must accept every value the checks let by.
        (void)result.container->dump(1);
    } else if (result.errors.empty()) {
        __builtin_trap();  // refused without a word
    }
    return 0;
}
