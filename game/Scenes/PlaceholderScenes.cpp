#include "game/Scenes/PlaceholderScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Scenes/CustomizeScene/GarageScreens.h"
#include "game/Scripts/Common/ScenePath.h"

void BuildPlaceholderScene(std::string_view sceneName) {
    engine::GameObject& root = engine::GameObject::Create(std::string(sceneName));
    root.AddComponent<ZebRoot>();
    engine::GameObject& controller = engine::GameObject::Create("Controller");
    controller.transform().SetParent(&root.transform(), false);
    controller.AddComponent<PlaceholderSceneController>();
}

void RegisterPlaceholderScenes() {
    RegisterGarageScreens();
    const auto registerOne = [](std::string_view name) {
        if (!engine::SceneManager::HasScene(name)) {
            // The lambda keeps a view of the name, not a copy, so the characters must live as long
            // as the registration does.
            engine::SceneManager::RegisterScene(
                std::string(name), [name](engine::Scene&) { BuildPlaceholderScene(name); });
        }
    };
    for (const std::string_view name : ScenePath::All) {
        registerOne(name);
    }
    registerOne(kTopSceneName);
}
