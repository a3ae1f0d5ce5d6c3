#pragma once
// The level builder as a component, for building and editing a level in a running scene:
// CreateLevel builds level `level` from the circuit in `mapAsset` under this object, Load puts a
// copy of the stored template "Level/Level_{level}" there for editing, UpdateAsset swaps the
// environment (roads, ground, trackside props) of the level in hand for mapAsset's and keeps its
// routes, Save writes the level in hand into a folder; FixCheckPoint and UpdateBike mend every
// stored level and bike set-up of a folder in place. Not part of the game's own flow; the
// level_builder tool runs these commands.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAEditorSettings.h"
#include "game/Scenes/LevelBuilder/Circuit.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"

class MapScene : public engine::Behaviour {
public:
    // What a folder-wide command did: files mended, files already sound, files refused.
    struct FolderReport {
        int mended = 0;
        int sound = 0;
        int failed = 0;
    };

    void CreateLevel();
    void Load();
    // False (logged) without a level in hand or a map to take the environment from.
    bool UpdateAsset();
    // Writes the level in hand (built, loaded or swapped) as "Level_{level}.json" into the folder.
    bool Save(const std::filesystem::path& folder);
    // Every "Level_{n}.json" directly in the folder: its checkpoints repaired (see
    // CheckpointRepair) and the file written again when anything changed.
    FolderReport FixCheckPoint(const std::filesystem::path& folder);
    // Every bike set-up directly in the folder (see BikeSetupFile): checked as the game reads
    // it and written again in the standard form; a faulty one is reported and left as it is.
    FolderReport UpdateBike(const std::filesystem::path& folder);

    // A copy of `source` under `parent` at its local origin with scale 1, at the world pose of
    // `clone` when one is given, named `nameGo`.
    static engine::GameObject& CreateGo(const std::string& nameGo, engine::Transform& parent,
                                        const engine::GameObject& source,
                                        const engine::Transform* clone = nullptr);

    engine::GameObject* currentLevel() const { return _curLevel.get(); }
    const LevelTemplate* levelInHand() const { return _built ? &*_built : nullptr; }

    int level = 1;
    std::shared_ptr<const Circuit> mapAsset;
    VOXA::VOXAEditorSettings editorSettings = VOXA::VOXAEditorSettings::Defaults();

private:
    void ClearChildren();
    void ShowLevelInHand();

    engine::Ref<engine::GameObject> _curLevel;
    std::optional<LevelTemplate> _built;
};
