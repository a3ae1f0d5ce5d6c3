/*
 * Gives data tests a small game world: TestSheets composes a sheet document row by row, and
 * DataWorld has a DataManager load it and records what the game announces. A load registers the
 * sheets as a resource, starts the manager's task and steps the world until the task ends.
 * Notifications land in posts, while the metric and reward hooks fill metrics and shownRewards.
 * Resources, the notification centre, the hooks, the kit hub and the profile are process-wide, so
 * the constructor sets them up and the destructor detaches whatever points back at the object.
 */
#include "game/support/DataWorld.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/Data/SheetAsset.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Manager/GameServiceLink.h"
#include "game/Scripts/User/UserInfo.h"

namespace game_test {
namespace {

using engine::Json;

// Id is text here, as it is in the rows of Small(), even where it holds a number.
Json ItemDefaults() {
    return Json{{"Id", "0"}, {"Name", "Row"}, {"Desc", ""}, {"Icon", ""}};
}

// Builds a full row for the named sheet, so a test needs to state just the columns it cares about.
// A name without a branch below gets the four item columns alone. Constant has no branch because
// its rows have another shape and come from TestSheets::Constant().
Json Defaults(const std::string& sheet) {
    Json row = ItemDefaults();
    // Writes into row by reference, so a branch may add columns or replace one that ItemDefaults()
    // set.
    auto set = [&row](std::initializer_list<std::pair<const char*, Json>> columns) {
        for (const auto& [name, value] : columns) {
            row[name] = value;
        }
    };
    if (sheet == "Resource") {
        set({{"ResourceIcon", ""}, {"Limit", 0}, {"Duration", 0}, {"Bonus", 0}, {"SpriteId", 0}});
    } else if (sheet == "Rarity") {
        set({{"UpgradePrice", 0},
             {"Level", 1},
             {"TopSpeed", 0},
             {"Acceleration", 0},
             {"Handling", 0},
             {"Brake", 0},
             {"Power", 0},
             {"Color", "FFFFFF"},
             {"Background", ""}});
    } else if (sheet == "Bike") {
        set({{"Prefab", ""},
             {"DefinitionID", ""},
             {"Price", 0},
             {"BaseUpgradePrice", 0},
             {"Rarity", ""},
             {"ClaimType", 1},
             {"TopSpeed", 0},
             {"Acceleration", 0},
             {"Handling", 0},
             {"Brake", 0},
             {"MaxTopSpeed", 0},
             {"MaxAcceleration", 0},
             {"MaxHandling", 0},
             {"MaxBrake", 0},
             {"Power", 0},
             {"MaxPower", 0},
             {"IsEnable", true},
             {"DisplayIndex", 0},
             {"AdNumToUnlock", 0},
             {"PreviewBodyMaterial", ""},
             {"DefaultBodyMaterial", ""}});
    } else if (sheet == "Level") {
        set({{"Session", ""},
             {"Prefab", ""},
             {"LevelIndex", 0},
             {"Slots", 4},
             {"RequirePower", 0},
             {"AiDifficulty", 0},
             {"LapCount", 1},
             {"Top1", 0},
             {"Top2", 0},
             {"Top3", 0},
             {"Top4", 0},
             {"RewardSeason", 0}});
    } else if (sheet == "Season") {
        set({{"Priority", 1}});
    } else if (sheet == "BikeSkin") {
        set({{"Material", ""}, {"BikeId", 0}, {"Price", 0}, {"IsEnable", true}, {"Rarity", ""}});
    } else if (sheet == "DailyReward") {
        set({{"Day", 1}, {"Rewards", Json::array()}});
    } else if (sheet == "RiderPart") {
        set({{"Material", ""}, {"Price", 0}, {"Type", 0}, {"IsEnable", true}, {"Rarity", ""}});
    } else if (sheet == "ShopProduct") {
        set({{"CashIcon", ""},
             {"Type", 0},
             {"ItemReward", 0},
             {"ItemAmount", 0},
             {"CashReward", 0},
             {"Price", 0},
             {"DiscountPercent", 0},
             {"RemoveAds", false},
             {"IsEnable", true}});
    } else if (sheet == "Notify") {
        set({{"Title", "T"},
             {"Message", "M"},
             {"DeliveryTime", 0.0},
             {"Interval", 0.0},
             {"GroupId", 0}});
    }
    return row;
}

}  // namespace

// Every sheet is present from the start, as an empty array where a test adds no rows, so the
// document keeps the same outline whatever a test fills in.
TestSheets::TestSheets() {
    Json sheets = Json::object();
    for (const char* name : {"Resource", "Constant", "Rarity", "Bike", "Level", "Season",
                             "BikeSkin", "DailyReward", "RiderPart", "ShopProduct", "Notify"}) {
        sheets[name] = Json::array();
    }
    document_ = Json{{"format", 1}, {"sheets", std::move(sheets)}};
}

// The given columns are laid over the defaults, and a column the defaults lack is added as it is.
// For example, bike 1002 in Small() names no ClaimType and keeps 1, while bike 1001 sets it to 0.
// Rows stay in call order, and the returned reference lets calls be chained.
TestSheets& TestSheets::Add(const std::string& sheet, const Json& columns) {
    Json row = Defaults(sheet);
    for (const auto& [name, value] : columns.items()) {
        row[name] = value;
    }
    document_["sheets"][sheet].push_back(std::move(row));
    return *this;
}

// Values are text, numbers included ("500"). Nothing looks for an earlier row with the same key,
// so a second call adds a second row.
TestSheets& TestSheets::Constant(const std::string& key, const std::string& value) {
    document_["sheets"]["Constant"].push_back(
        Json{{"Key", key}, {"Value", value}, {"Description", ""}});
    return *this;
}

// The rows refer to each other by id: both bikes use rarity 3001, skins 2001 and 2002 are the
// default skins of bikes 1001 and 1002, and 2003 is a further skin of 1002. The definition IDs
// bike_a and bike_b match the vehicles that the DataWorld constructor puts in the hub. Tests spell
// out these ids and values, so a change here changes what they expect.
TestSheets TestSheets::Small() {
    TestSheets sheets;
    sheets.Add("Resource", {{"Id", "1000"}, {"Name", "Cash"}})
        .Add("Rarity", {{"Id", "3001"},
                        {"UpgradePrice", 50},
                        {"TopSpeed", 3},
                        {"Acceleration", 1},
                        {"Handling", 4},
                        {"Brake", 1},
                        {"Background", "bg/common"}})
        .Add("Rarity", {{"Id", "3002"}, {"Background", "bg/neutral"}})
        .Add("Bike", {{"Id", "1001"},
                      {"DefinitionID", "bike_a"},
                      {"Rarity", "3001"},
                      {"ClaimType", 0},
                      {"Power", 100},
                      {"BaseUpgradePrice", 200},
                      {"TopSpeed", 180},
                      {"Acceleration", 40},
                      {"Handling", 50},
                      {"Brake", 30},
                      {"DisplayIndex", 1},
                      {"PreviewBodyMaterial", "2001"},
                      {"DefaultBodyMaterial", "2001"}})
        .Add("Bike", {{"Id", "1002"},
                      {"DefinitionID", "bike_b"},
                      {"Rarity", "3001"},
                      {"Price", 2000},
                      {"Power", 130},
                      {"DisplayIndex", 2},
                      {"PreviewBodyMaterial", "2002"},
                      {"DefaultBodyMaterial", "2002"}})
        .Add("BikeSkin", {{"Id", "2001"}, {"BikeId", 1001}, {"Rarity", "3001"}})
        .Add("BikeSkin", {{"Id", "2002"}, {"BikeId", 1002}, {"Rarity", "3001"}})
        .Add("BikeSkin", {{"Id", "2003"}, {"BikeId", 1002}, {"Price", 500}})
        .Add("RiderPart", {{"Id", "4001"}, {"Type", 0}, {"Rarity", "3001"}})
        .Add("RiderPart", {{"Id", "4002"}, {"Type", 0}})
        .Add("RiderPart", {{"Id", "4101"}, {"Type", 1}})
        .Add("RiderPart", {{"Id", "4102"}, {"Type", 1}})
        .Constant("InitialBikeID", "1001")
        .Constant("InitialCash", "500")
        .Constant("InitialHelmetID", "4001")
        .Constant("InitialSuitID", "4101")
        .Constant("CashAdReward", "300")
        .Constant("UnlockChallenge", "16")
        .Constant("UnlockDailyReward", "3");
    return sheets;
}

std::filesystem::path BakedContainerFile() {
    return std::filesystem::path(BIKERACE_BAKED_DIR) / "Data/_Container.json";
}

namespace {

// The subjects the data layer posts, with the payload key each carries (none: no payload).
const std::vector<std::pair<const char*, const char*>>& DataSubjects() {
    // The order matters: Subscribe() and Unsubscribe() both number their delegates by position in
    // this list.
    static const std::vector<std::pair<const char*, const char*>> subjects{
        {NT::LoadDataCompleted, nullptr},
        {NT::UpdateResource, "id"},
        {NT::OnUnlockBike, "bikeID"},
        {NT::OnUnlockSkin, "skinID"},
        {NT::OnSelectSkin, "skinID"}};
    return subjects;
}

}  // namespace

// Each subject gets its own tag, from 0 for LoadDataCompleted to 4 for OnSelectSkin, so that the
// delegates of one DataWorld can be told apart.
void DataWorld::Subscribe() {
    int tag = 0;
    for (const auto& [subject, key] : DataSubjects()) {
        // The callback outlives this loop, so it captures its own copy of the name.
        const std::string name = subject;
        if (key == nullptr) {
            NotificationCenter::Instance().Add(
                name, NotificationCenter::UpdateDelegator::Bind(
                          this, tag++, [this, name] { posts.push_back(name); }));
        } else {
            const std::string field = key;
            NotificationCenter::Instance().Add(
                name, NotificationCenter::Delegator::Bind(
                          this, tag++, [this, name, field](const NotificationData& data) {
                              // The payload becomes part of the text: UpdateResource with id 1000
                              // is recorded as UpdateResource{id=1000}. A subject without a key is
                              // recorded by its bare name.
                              posts.push_back(name + "{" + field + "=" +
                                              std::to_string(data.GetInt(field)) + "}");
                          }));
        }
    }
}

// Rebuilds each delegate from the same owner and tag with an empty callback, so the owner and tag
// must identify it. The walk has to count exactly as Subscribe() does, and pick the same delegate
// kind for each subject.
void DataWorld::Unsubscribe() {
    int tag = 0;
    for (const auto& [subject, key] : DataSubjects()) {
        if (key == nullptr) {
            NotificationCenter::Instance().Remove(
                subject, NotificationCenter::UpdateDelegator::Bind(this, tag++, {}));
        } else {
            NotificationCenter::Instance().Remove(
                subject, NotificationCenter::Delegator::Bind(this, tag++, {}));
        }
    }
}

// Leftovers of an earlier test go first, then the hub, the subscriptions and the hooks. The
// DataManager comes last, so recording is already in place when it is created.
DataWorld::DataWorld() {
    engine::Resources::Clear();
    engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
    UserInfo::ResetForTests();
    // Tests index this list: bike_a is at 0 and bike_b at 1.
    kit.UseCodeHub().contentSettings->vehicles = {Vehicle("bike_a"), Vehicle("bike_b")};
    Subscribe();
    // The view is turned into a string of its own, since the text behind it need not outlive the
    // call.
    GameServiceLink::SetMetricHook(
        [this](std::string_view metric) { metrics.emplace_back(metric); });
    GameServiceLink::SetShowRewardsHook(
        [this](const std::vector<Data::Model::RewardItem>& rewards) {
            shownRewards.push_back(rewards);
        });
    data_ = &engine::GameObject::Create("DataManager").AddComponent<DataManager>();
}

// The subscriptions and hooks hold this object's address, so they are removed before its members
// go. Clearing the profile and the resources keeps this test's data from the next one.
DataWorld::~DataWorld() {
    Unsubscribe();
    GameServiceLink::SetMetricHook({});
    GameServiceLink::SetShowRewardsHook({});
    UserInfo::ResetForTests();
    engine::Resources::Clear();
}

// Returns the hub's own list, so a test can erase a vehicle and the game sees it missing. The hub
// is asked for at each call and must exist.
std::vector<std::shared_ptr<VOXA::VehicleDefinition>>& DataWorld::vehicles() {
    return VOXA::VOXACore::Instance()->ContentSettings().vehicles;
}

// Just the ID is set; the remaining fields keep their defaults.
std::shared_ptr<VOXA::VehicleDefinition> DataWorld::Vehicle(const std::string& id) {
    auto vehicle = std::make_shared<VOXA::VehicleDefinition>();
    vehicle->id.value = id;
    return vehicle;
}

// The load advances as the world is stepped, so this steps until the task ends or the limit of 100
// is reached. The task is returned in either case, and the caller has to check whether it
// completed or faulted.
engine::Task<> DataWorld::RunLoad() {
    engine::Task<> load = data_->LoadData();
    world.StepUntil([&] { return load.IsCompleted(); }, 100);
    return load;
}

// Can be called again in one test to swap the sheets: the resources are cleared first, so both the
// sheet asset and the upgrade config must be registered anew before the load starts.
DataManager& DataWorld::LoadSheets(const TestSheets& sheets) {
    engine::Resources::Clear();
    const auto asset = std::make_shared<Data::SheetAsset>(sheets.document());
    // The loader holds a share of the asset, which keeps it alive after this function returns.
    engine::Resources::Register<Data::SheetAsset>(Data::SheetAsset::kResourcePath,
                                                  [asset] { return asset; });
    Data::Config::UpgradeConfig::RegisterResource();
    const engine::Task<> load = RunLoad();
    // EXPECT is used because gtest's ASSERT macros return without a value, which a function
    // returning a reference cannot do.
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.IsFaulted());
    if (load.IsFaulted()) {
        try {
            // Result() rethrows the fault of the load, which puts its text into the test's output.
            load.Result();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    return *data_;
}

// Loads the baked container instead of rows made in code. The hub built by the constructor is
// dropped before the load, so vehicles() then refers to the packaged hub's list and no longer to
// bike_a and bike_b.
DataManager& DataWorld::LoadBakedSheets() {
    VOXA::VOXACore::SetInstance(nullptr);  // the packaged hub loads on first use
    engine::Resources::Clear();
    // The file is read when the resource is asked for, not at this point.
    engine::Resources::Register<Data::SheetAsset>(Data::SheetAsset::kResourcePath, [] {
        return Data::SheetAsset::ReadFile(BakedContainerFile());
    });
    Data::Config::UpgradeConfig::RegisterResource();
    const engine::Task<> load = RunLoad();
    EXPECT_TRUE(load.IsCompleted() && !load.IsFaulted());
    return *data_;
}

// Compares the whole text, payload included: OnUnlockBike{bikeID=1002} can match, the bare
// OnUnlockBike cannot.
bool DataWorld::Posted(const std::string& post) const {
    return std::find(posts.begin(), posts.end(), post) != posts.end();
}

}  // namespace game_test
