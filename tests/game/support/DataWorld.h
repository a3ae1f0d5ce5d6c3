#pragma once
// A running engine with the game's data layer ready to test: the profile, the racing kit's state
// and the resource registry start empty; the data layer's bus posts, metrics and reward popups
// are recorded. The kit's settings hub is made in code, its vehicle catalogue holding one
// definition for each bike of TestSheets::Small ("bike_a", "bike_b"); the packaged sessions
// are the kit's own content.
// LoadSheets bakes a container made in the test (TestSheets); LoadBakedSheets takes the game's
// own baked sheets together with the kit's packaged settings hub.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/Data/Model/RewardItem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Scripts/Manager/DataManager.h"
#include "support/KitWorld.h"
#include "support/TestWorld.h"

namespace game_test {

// A sheet container built row by row; every row starts from defaults for its sheet, so a test
// names only the columns it cares about.
class TestSheets {
public:
    TestSheets();
    // Adds a row; `columns` override the sheet's defaults.
    TestSheets& Add(const std::string& sheet, const engine::Json& columns);
    TestSheets& Constant(const std::string& key, const std::string& value);
    // A typical small game: cash 1000, rarities 3001/3002, bike 1001 (skin 2001) and 1002
    // (skin 2002), helmet 4001, suit 4101 and the constants naming them.
    static TestSheets Small();
    const engine::Json& document() const { return document_; }

private:
    engine::Json document_;
};

// The baked file of the game's content/sheets.
std::filesystem::path BakedContainerFile();

class DataWorld {
public:
    DataWorld();
    ~DataWorld();

    testing_support::KitWorld kit;
    testing_support::TestWorld& world = kit.world;
    std::vector<std::string> posts;  // "Subject" or "Subject{key=value,...}"
    std::vector<std::string> metrics;
    std::vector<std::vector<Data::Model::RewardItem>> shownRewards;

    // Loads the container through DataManager::LoadData; fails the test if the load fails.
    DataManager& LoadSheets(const TestSheets& sheets);
    DataManager& LoadBakedSheets();
    // Starts a load of whatever is registered at "Data/_Container" and runs frames until done.
    engine::Task<> RunLoad();

    DataManager& data() { return *data_; }
    // The code hub's vehicle catalogue (the content settings' vehicles), to change in a test.
    std::vector<std::shared_ptr<VOXA::VehicleDefinition>>& vehicles();
    // A vehicle definition with that ID.
    static std::shared_ptr<VOXA::VehicleDefinition> Vehicle(const std::string& id);
    bool Posted(const std::string& post) const;

private:
    void Subscribe();
    void Unsubscribe();

    DataManager* data_ = nullptr;
};

}  // namespace game_test
