#include "game/Scenes/LevelBuilder/MapScene.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

void MapScene::ClearChildren() {
    engine::Transform& self = transform();
    while (self.childCount() > 0) {
        engine::DestroyImmediate(self.GetChild(self.childCount() - 1).gameObject());
    }
    _curLevel = nullptr;
}

void MapScene::CreateLevel() {
    if (!mapAsset) {
        engine::Log::Warning("Map is empty,please add mapAsset and Try again!");
        return;
    }
    ClearChildren();
    Circuit circuit = *mapAsset;
    circuit.level = level;
    _built = BuildLevelTemplate(circuit);
    engine::GameObject& root = engine::GameObject::Create("Level_" + std::to_string(level));
    root.transform().SetParent(&transform(), false);
    AssembleLevel(*_built, root);
    _curLevel = &root;
}

void MapScene::Load() {
    ClearChildren();
    const engine::GameObject* stored =
        engine::Resources::LoadTemplate(LevelLibrary::ResourcePath(level));
    if (!stored) {
        engine::Log::Info("Prefab failed to load");
        return;
    }
    engine::GameObject& copy = engine::Instantiate(*stored, &transform());
    copy.SetName("Level_" + std::to_string(level));
    _curLevel = &copy;
    engine::Log::Info("Prefab was load successfully");
}

bool MapScene::Save(const std::filesystem::path& folder) {
    if (!_built) {
        engine::Log::Warning("No level has been built to save");
        return false;
    }
    std::string error;
    if (!SaveLevelTemplateFile(*_built, folder, error)) {
        engine::Log::Warning("Level template not saved: " + error);
        return false;
    }
    return true;
}
