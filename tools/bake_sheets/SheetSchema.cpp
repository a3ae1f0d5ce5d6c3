/*
 * Holds the fixed tables that describe the sheets, written with small helpers that each fill in
 * one kind of Column. The tables are function-local statics, built on first call and handed out by
 * const reference, so callers share one copy. ContainerSchema joins the pieces: Item adds the
 * columns that id-keyed sheets share, and GrantableSheets gives the targets of reward columns.
 * Bike names BikeSkin rows and BikeSkin names Bike rows, so no order of sheets puts every target
 * first.
 */
#include "tools/bake_sheets/SheetSchema.h"

namespace bake {
namespace {

// Designated initialisers, here and below, must keep the order in which Column declares its
// fields; fields left out keep their defaults.
Column Key() {
    return {.name = "Id", .type = ColumnType::Key};
}
Column Text(std::string name, bool required = false) {
    return {.name = std::move(name), .type = ColumnType::Text, .required = required};
}
Column PathColumn(std::string name) {
    return {.name = std::move(name), .type = ColumnType::Path};
}
// The lower bound is 0 unless given: Slots passes 1 to rule out 0, and a column that may go
// negative has to pass std::nullopt.
Column Int(std::string name, std::optional<long long> min = 0) {
    return {.name = std::move(name), .type = ColumnType::Int, .min = min};
}
Column Bool(std::string name) {
    return {.name = std::move(name), .type = ColumnType::Bool};
}
Column Double(std::string name) {
    return {.name = std::move(name), .type = ColumnType::Double, .min = 0};
}
// A value is baked as its position, so order is data: in ClaimType, Free is 0, Cash 1 and
// ShopBundle 2.
Column Enum(std::string name, std::vector<std::string> values) {
    return {.name = std::move(name), .type = ColumnType::Enum, .values = std::move(values)};
}
Column Ref(std::string name, std::string sheet, bool required) {
    return {.name = std::move(name),
            .type = ColumnType::Ref,
            .targets = {std::move(sheet)},
            .required = required};
}
// RewardSeason passes true, so 0 there means no reward; BikeId passes false, which gives 0 no
// special meaning.
Column IdRef(std::string name, std::vector<std::string> sheets, bool zeroIsNone) {
    return {.name = std::move(name),
            .type = ColumnType::IdRef,
            .targets = std::move(sheets),
            .zeroIsNone = zeroIsNone};
}

// Puts the four shared columns ahead of the sheet's own: Season adds one and ends up with five.
std::vector<Column> Item(std::vector<Column> own) {
    std::vector<Column> columns{Key(), Text("Name", true), Text("Desc"), PathColumn("Icon")};
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

}  // namespace

// A name's position is its value, from InitialBikeID at 0 to UnlockDailyReward at 6, so only
// adding at the end keeps the existing values.
const std::vector<std::string>& GameConstantNames() {
    static const std::vector<std::string> names{
        "InitialBikeID", "InitialCash",     "InitialHelmetID",  "InitialSuitID",
        "CashAdReward",  "UnlockChallenge", "UnlockDailyReward"};
    return names;
}

// Used by both RewardSeason and ItemReward, so a sheet added here becomes a target of both; its
// name must match one in ContainerSchema.
const std::vector<std::string>& GrantableSheets() {
    static const std::vector<std::string> sheets{"Resource", "Bike", "BikeSkin", "RiderPart"};
    return sheets;
}

// Constant is the one sheet built without Item, because its rows are keyed by a constant's name
// and not by an Id.
const std::vector<SheetSchema>& ContainerSchema() {
    static const std::vector<SheetSchema> schema{
        {"Resource", Item({PathColumn("ResourceIcon"), Int("Limit"), Int("Duration"), Int("Bonus"),
                           Int("SpriteId")})},
        {"Constant",
         {{.name = "Key", .type = ColumnType::ConstantKey},
          Text("Value", true),
          Text("Description")}},
        {"Rarity", Item({Int("UpgradePrice"), Int("Level"), Int("TopSpeed"), Int("Acceleration"),
                         Int("Handling"), Int("Brake"), Int("Power"), Text("Color", true),
                         PathColumn("Background")})},
        {"Bike", Item({PathColumn("Prefab"),
                       Text("DefinitionID", true),
                       Int("Price"),
                       Int("BaseUpgradePrice"),
                       Ref("Rarity", "Rarity", false),
                       Enum("ClaimType", {"Free", "Cash", "ShopBundle"}),
                       Int("TopSpeed"),
                       Int("Acceleration"),
                       Int("Handling"),
                       Int("Brake"),
                       Int("MaxTopSpeed"),
                       Int("MaxAcceleration"),
                       Int("MaxHandling"),
                       Int("MaxBrake"),
                       Int("Power"),
                       Int("MaxPower"),
                       Bool("IsEnable"),
                       Int("DisplayIndex"),
                       Int("AdNumToUnlock"),
                       Ref("PreviewBodyMaterial", "BikeSkin", true),
                       Ref("DefaultBodyMaterial", "BikeSkin", true)})},
        {"Level", Item({Ref("Session", "Season", true), PathColumn("Prefab"), Int("LevelIndex"),
                        Int("Slots", 1), Int("RequirePower"), Int("AiDifficulty"),
                        Int("LapCount", 1), Int("Top1"), Int("Top2"), Int("Top3"), Int("Top4"),
                        IdRef("RewardSeason", GrantableSheets(), true)})},
        {"Season", Item({Int("Priority", 1)})},
        {"BikeSkin", Item({PathColumn("Material"), IdRef("BikeId", {"Bike"}, false), Int("Price"),
                           Bool("IsEnable"), Ref("Rarity", "Rarity", false)})},
        {"DailyReward", Item({Int("Day", 1), {.name = "Rewards", .type = ColumnType::Rewards}})},
        {"RiderPart", Item({PathColumn("Material"), Int("Price"), Enum("Type", {"Helmet", "Suit"}),
                            Bool("IsEnable"), Ref("Rarity", "Rarity", false)})},
        {"ShopProduct",
         Item({PathColumn("CashIcon"), Enum("Type", {"Consumable", "NonConsumable"}),
               IdRef("ItemReward", GrantableSheets(), true), Int("ItemAmount"), Int("CashReward"),
               Int("Price"), Int("DiscountPercent"), Bool("RemoveAds"), Bool("IsEnable")})},
        {"Notify", Item({Text("Title", true), Text("Message", true), Double("DeliveryTime"),
                         Double("Interval"), Int("GroupId")})},
    };
    return schema;
}

}  // namespace bake
