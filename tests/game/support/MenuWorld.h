#pragma once
// A running engine with the game's data (the small test sheets, four bikes with display
// templates and a week of daily rewards), every screen registered (the built menus, placeholders
// for the rest) and the navigation manager opening "HomeScene" first, as the boot does.
//   MenuWorld menu; menu.Open();   // the home screen shown, the garage stage behind it
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/GarageManager/GarageAnimController.h"
#include "game/Scenes/GarageManager/GarageCamController.h"
#include "game/Scenes/HomeScene/MenuScreens.h"
#include "game/Scenes/PlaceholderScenes.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"
#include "game/Scripts/User/UserInfo.h"
#include "game/support/DataWorld.h"

namespace game_test {

class MenuWorld {
public:
    MenuWorld() {
        GameService::ResetForTests();
        GarageCamController::ClearPendingCameraMode();
        TestSheets sheets = TestSheets::Small();
        sheets
            .Add("Bike", {{"Id", "1003"},
                          {"Rarity", "3002"},
                          {"Price", 4000},
                          {"DisplayIndex", 3},
                          {"AdNumToUnlock", 3}})
            .Add("Bike", {{"Id", "1004"},
                          {"Rarity", "3002"},
                          {"Price", 9000},
                          {"ClaimType", 2},
                          {"DisplayIndex", 4},
                          {"AdNumToUnlock", 2}});
        for (int day = 1; day <= 7; ++day) {
            sheets.Add("DailyReward", {{"Id", std::to_string(5000 + day)}, {"Day", day}});
        }
        data.LoadSheets(sheets);
        // As at boot: the data outlives the screens' scene loads.
        engine::DontDestroyOnLoad(data.data().gameObject());
        int index = 1;
        for (int id : {1001, 1002, 1003, 1004}) {
            const std::string path = "Bike/Bike_" + std::to_string(index++);
            auto row = data.data().GetItemById<Data::Model::Bike>(id);
            const_cast<Data::Model::Bike&>(*row).Prefab = path;
            engine::Resources::RegisterTemplate("Garage/" + path, DisplayBike);
        }
        RegisterPlaceholderScenes();
        MenuScreens::Register();
        UserInfo& profile = UserInfo::Instance();
        profile.level = 1;
        profile.currentBikeID = 1001;
        profile.ownedBikeData.Set(1001, UserBikeData(1001));
    }
    ~MenuWorld() {
        GarageCamController::ClearPendingCameraMode();
        GameService::ResetForTests();
    }

    // The navigation manager, opening the home screen; settles for a second.
    ZebSceneManager& Open() {
        engine::GameObject& object = engine::GameObject::Create("EntryScene");
        object.SetActive(false);
        auto& made = object.AddComponent<ZebSceneManager>();
        made.m_HomeSceneName = ScenePath::HomeScene;
        made.m_FirstSceneName = ScenePath::HomeScene;
        object.SetActive(true);
        navigation = &made;
        Settle();
        return made;
    }
    void Settle(int frames = 60) { data.world.Step(frames); }

    // A widget of a loaded screen by its object name.
    engine::GameObject* Widget(const std::string& scene, const std::string& name) const {
        engine::GameObject* root = navigation ? navigation->GetRoot(scene) : nullptr;
        engine::Transform* found = root ? root->transform().FindDeep(name) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // Presses a button as a click would.
    bool Press(const std::string& scene, const std::string& name) {
        engine::GameObject* widget = Widget(scene, name);
        auto* button = widget ? widget->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr || !widget->activeInHierarchy() || !button->interactable()) {
            return false;
        }
        button->onClick.Invoke();
        Settle();
        return true;
    }
    template <class T>
    T* Controller(const std::string& scene) const {
        return navigation ? dynamic_cast<T*>(navigation->GetController(scene)) : nullptr;
    }
    std::string TopScreen() const {
        return navigation && !navigation->CurrentStack().empty() ? navigation->CurrentStack().back()
                                                                 : "";
    }
    std::string TopPopup() const {
        return navigation && !navigation->PopupStack().empty() ? navigation->PopupStack().back()
                                                               : "";
    }

    // A display bike: a rigid body and the dressing on its root, the body "View" with the rider.
    static void DisplayBike(engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        root.AddComponent<Core::VehicleCustomizeController>();
        engine::GameObject& view = engine::GameObject::CreateChild(root, "View");
        engine::GameObject& rider = engine::GameObject::CreateChild(view, "RiderFigure");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState(GarageAnimController::kStandingState);
        rider.AddComponent<engine::Animator>().SetController(controller);
    }

    DataWorld data;
    ZebSceneManager* navigation = nullptr;
};

}  // namespace game_test
