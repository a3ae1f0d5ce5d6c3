#pragma once
// A running engine for the garage screens: the data layer on a small sheet set (DataWorld), the
// garage screens and stand-ins for the other screens registered, the navigation running on
// "HomeScene", and a profile that owns bike 1001 and rides it with 10000 cash, helmet 4001
// and suit 4101. Interface sounds
// are recorded.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/CustomizeScene/GarageScreens.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace garage_test {

// TestSheets::Small with a bike whose rarity row is missing (1003), two more skins for bike
// 1001 (1500 and 800), a suit for 1200 and two campaign levels that recommend 110 and 150.
inline game_test::TestSheets GarageSheets() {
    auto sheets = game_test::TestSheets::Small();
    sheets
        .Add("Bike", {{"Id", "1003"},
                      {"DefinitionID", "bike_a"},
                      {"Rarity", "3999"},
                      {"Power", 90},
                      {"BaseUpgradePrice", 200},
                      {"TopSpeed", 170},
                      {"DisplayIndex", 3},
                      {"DefaultBodyMaterial", "2001"}})
        .Add("BikeSkin", {{"Id", "2004"}, {"BikeId", 1001}, {"Price", 1500}})
        .Add("BikeSkin", {{"Id", "2005"}, {"BikeId", 1001}, {"Price", 800}})
        .Add("RiderPart", {{"Id", "4103"}, {"Type", 1}, {"Price", 1200}})
        .Add("Season", {{"Id", "5001"}, {"Priority", 1}})
        .Add("Level",
             {{"Id", "6001"}, {"Session", "5001"}, {"LevelIndex", 0}, {"RequirePower", 110}})
        .Add("Level",
             {{"Id", "6002"}, {"Session", "5001"}, {"LevelIndex", 1}, {"RequirePower", 150}});
    return sheets;
}

class GarageWorld {
public:
    GarageWorld() {
        data.LoadSheets(GarageSheets());
        // The data manager lives for the whole run, as in the game: screen loads keep it.
        engine::DontDestroyOnLoad(data.data().gameObject());
        auto& store = engine::GameObject::Create("Persistence");
        persistence = &store.AddComponent<DataPersistenceManager>();
        persistence->useEncryption = false;
        engine::DontDestroyOnLoad(store);
        RegisterPlaceholderScenes();  // the garage screens first, then stand-ins for the rest
        UISounds::Play = [this](const std::string& key) { sounds.push_back(key); };
        UISounds::ButtonClickSound = [] { return std::string("click"); };
        UserInfo& profile = UserInfo::Instance();
        profile.UnlockBike(*data.data().GetItemById<Data::Model::Bike>(1001), false);
        profile.currentBikeID = 1001;
        profile.level = 1;
        profile.SetCash(10000);
        profile.riderPartInfo.ownedRiderPartIds = {4001, 4101};
        profile.riderPartInfo.selectedHelmetID = 4001;
        profile.riderPartInfo.selectedSuitID = 4101;
        auto& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        nav = &object.AddComponent<ZebSceneManager>();
        nav->m_HomeSceneName = ScenePath::HomeScene;
        nav->m_FirstSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        Step(10);
    }
    ~GarageWorld() {
        UISounds::Play = nullptr;
        UISounds::ButtonClickSound = nullptr;
    }
    GarageWorld(const GarageWorld&) = delete;
    GarageWorld& operator=(const GarageWorld&) = delete;

    void Step(int frames = 1) { data.world.Step(frames); }
    // Opens a screen on the stack and runs until it shows.
    template <class T>
    T& Open(const char* scene) {
        nav->AddScreen(scene);
        Step(40);
        auto* screen = dynamic_cast<T*>(nav->GetController(scene));
        EXPECT_NE(screen, nullptr) << scene;
        return *screen;
    }
    int Count(const std::string& sound) const {
        int n = 0;
        for (const auto& each : sounds) {
            n += each == sound ? 1 : 0;
        }
        return n;
    }

    game_test::DataWorld data;
    ZebSceneManager* nav = nullptr;
    DataPersistenceManager* persistence = nullptr;  // not initialised: nothing read or saved yet
    std::vector<std::string> sounds;
};

}  // namespace garage_test
