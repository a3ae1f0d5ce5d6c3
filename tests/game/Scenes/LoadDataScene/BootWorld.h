#pragma once
// The boot as the program runs it, on a small sheet container: the navigation manager
// EntryScene in the first scene beside the profile's persistence manager, the real top overlay
// and loading screen, and landing screens for "HomeScene" and "SurveyScene" that note what the
// game had ready when they opened; every other screen a stand-in. The preference store and the
// profile live in the world's temporary folder.
//   BootWorld w;  w.Boot();  w.StepUntilScreen("HomeScene");
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Data/Config/UpgradeConfig.h"
#include "game/Data/SheetAsset.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/EntryScene/EntryScene.h"
#include "game/Scenes/LoadDataScene/LoadDataScene.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace boot_test {

// What a landing screen found when it opened.
struct Landing {
    int opened = 0;
    bool dataLoaded = false;
    bool profileReady = false;
};

class LandingController final : public ZebController {
public:
    std::string scene;
    std::map<std::string, Landing>* landings = nullptr;
    void OnSet(const std::any&) override {
        Landing& landing = (*landings)[scene];
        ++landing.opened;
        const DataManager* data = DataManager::Instance();
        landing.dataLoaded = data != nullptr && data->isLoaded();
        landing.profileReady = UserInfo::Instance().IsDataLoading;
    }
};

class BootWorld {
public:
    BootWorld() {
        engine::PlayerPrefs::UseFolder(data.world.dataFolder());
        Analytics::AnalyticManager::ResetForTests();
        // The remote survey switch is on by default; the tests that want the survey say so.
        QuenloSDK::QN_Data::SetAdsSurveyEnable(false);
        const auto asset =
            std::make_shared<Data::SheetAsset>(game_test::TestSheets::Small().document());
        engine::Resources::Register<Data::SheetAsset>(Data::SheetAsset::kResourcePath,
                                                      [asset] { return asset; });
        Data::Config::UpgradeConfig::RegisterResource();
        TopScene::RegisterScene();
        LoadDataScene::RegisterScene();
        for (const char* name : {ScenePath::HomeScene, ScenePath::SurveyScene}) {
            RegisterLanding(name);
        }
        RegisterPlaceholderScenes();
    }
    ~BootWorld() {
        // The boot switches the logger off for the run; the next test logs again.
        engine::Log::SetEnabled(true);
        engine::Time::SetTimeScale(1.0f);
        engine::Application::SetTargetFrameRate(-1);
        Analytics::AnalyticManager::ResetForTests();
        engine::PlayerPrefs::Reset();
    }
    BootWorld(const BootWorld&) = delete;
    BootWorld& operator=(const BootWorld&) = delete;

    // The first scene, as the program builds it; the navigation starts as the manager wakes.
    EntryScene& Boot() {
        engine::GameObject::Create("DataPersistenceManager").AddComponent<DataPersistenceManager>();
        engine::GameObject& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        entry_ = &object.AddComponent<EntryScene>();
        entry_->m_HomeSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        return *entry_;
    }
    EntryScene& entry() { return *entry_; }
    LoadDataScene* Loading() const {
        return entry_
                   ? dynamic_cast<LoadDataScene*>(entry_->GetController(ScenePath::LoadDataScene))
                   : nullptr;
    }
    // Frames until the loading screen has started.
    bool StepUntilLoading() {
        return data.world.StepUntil([this] { return Loading() && Loading()->IsStarted(); }, 60);
    }
    bool StepUntilScreen(const std::string& name, int frames = 1200) {
        return data.world.StepUntil(
            [&] { return entry_->IsCurrentScreen(name) && !entry_->IsBusy(); }, frames);
    }
    void Seconds(double seconds) { data.world.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    const Landing& landing(const std::string& name) { return landings[name]; }

    game_test::DataWorld data;

private:
    void RegisterLanding(const std::string& name) {
        engine::SceneManager::RegisterScene(name, [this, name](engine::Scene&) {
            engine::GameObject& root = engine::GameObject::Create(name);
            root.AddComponent<ZebRoot>();
            engine::GameObject& object = engine::GameObject::Create("Controller");
            object.transform().SetParent(&root.transform(), false);
            auto& controller = object.AddComponent<LandingController>();
            controller.scene = name;
            controller.landings = &landings;
        });
    }

    std::map<std::string, Landing> landings;
    EntryScene* entry_ = nullptr;
};

}  // namespace boot_test
