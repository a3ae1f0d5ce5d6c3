#pragma once
// The level builder as a component, for building and previewing a level in a running scene:
// CreateLevel builds level `level` from the circuit in `mapAsset` under this object, Load puts a
// copy of the stored template "Level/Level_{level}" there, Save writes the last built template
// into a folder. Not part of the game's own flow.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Scenes/LevelBuilder/Circuit.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

class MapScene : public engine::Behaviour {
public:
    void CreateLevel();
    void Load();
    // Writes the template of the last CreateLevel as "Level_{level}.json" into the folder.
    bool Save(const std::filesystem::path& folder);

    engine::GameObject* currentLevel() const { return _curLevel.get(); }

    int level = 1;
    std::shared_ptr<const Circuit> mapAsset;

private:
    void ClearChildren();

    engine::Ref<engine::GameObject> _curLevel;
    std::optional<LevelTemplate> _built;
};
