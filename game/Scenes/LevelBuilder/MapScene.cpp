/*
 * Keeps one level template in memory, `_built`, next to the scene objects that show it,
 * `_curLevel`. Building, loading and swapping the environment set or change the template and put
 * matching objects under this one; saving writes the template, not the objects. So a level has to
 * be built or loaded before it can be swapped or saved. The two folder commands empty the scene
 * but leave the template alone, working from file to file and counting the outcomes.
 */
#include "game/Scenes/LevelBuilder/MapScene.h"

#include <string>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scenes/LevelBuilder/BikeSetupFile.h"
#include "game/Scenes/LevelBuilder/CheckpointRepair.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelBuilder.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplateFile.h"

namespace {

namespace fs = std::filesystem;

// Metres beyond the asphalt's edge a route node may stand and still count as on the road.
constexpr float kOffRoadSlack = 10.0f;

// Regular files directly in the folder whose names pass `wanted`, in name order. Links are
// left alone: writing through one could change a file outside the folder.
std::vector<fs::path> FilesIn(const fs::path& folder, bool (*wanted)(const std::string&)) {
    // The list is complete before the caller rewrites anything, so replacing files cannot disturb
    // the directory walk.
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links and is true for a link to a regular file, hence the
        // separate is_symlink test.
        if (wanted(name) && entry.is_regular_file(error) && !entry.is_symlink(error)) {
            files.push_back(entry.path());
        }
    }
    if (error) {
        engine::Log::Warning("Folder '" + folder.string() + "' cannot be read: " + error.message());
    }
    // Directory order is unspecified; sorting makes the work and its log lines come in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// A loose filter: "Level_07.json" passes as well as "Level_7.json". FixCheckPoint compares the
// exact name once it has read the level number.
bool IsLevelFile(const std::string& name) {
    return name.starts_with("Level_") && name.ends_with(".json");
}

// How many of the main AI route's nodes lie off every road: a kept route that no longer
// follows the swapped road would send the riders across the scenery.
int NodesOffTheRoads(const LevelTemplate& level) {
    // front() needs at least one route; a level without any has no nodes to be off the road.
    if (level.aiRoutes.empty()) {
        return 0;
    }
    int off = 0;
    for (const TemplateAINode& node : level.aiRoutes.front().nodes) {
        bool onRoad = false;
        for (const LevelRoad& road : level.roads) {
            for (const RoadSection& section : road.sections) {
                // A section 12 m wide gives 6 + 10 = 16 m, so a node 15 m from its position is on
                // the road (225 <= 256). Comparing squares saves the root.
                const float reach = section.width * 0.5f + kOffRoadSlack;
                if (engine::Vec3::SqrMagnitude(section.position - node.position) <= reach * reach) {
                    onRoad = true;
                    break;
                }
            }
            // The inner break leaves only the sections loop; this one skips the remaining roads.
            if (onRoad) {
                break;
            }
        }
        off += onRoad ? 0 : 1;
    }
    return off;
}

}  // namespace

void MapScene::ClearChildren() {
    engine::Transform& self = transform();
    // The loop ends only because DestroyImmediate takes the child away at once, which lowers
    // childCount. `_built` is kept, as ShowLevelInHand clears the old objects just before
    // assembling from it.
    while (self.childCount() > 0) {
        engine::DestroyImmediate(self.GetChild(self.childCount() - 1).gameObject());
    }
    _curLevel = nullptr;
}

// `_built` must be set: it is dereferenced here without a check.
void MapScene::ShowLevelInHand() {
    ClearChildren();
    engine::GameObject& root = engine::GameObject::Create("Level_" + std::to_string(level));
    root.transform().SetParent(&transform(), false);
    AssembleLevel(*_built, root);
    _curLevel = &root;
}

engine::GameObject& MapScene::CreateGo(const std::string& nameGo, engine::Transform& parent,
                                       const engine::GameObject& source,
                                       const engine::Transform* clone) {
    engine::GameObject& copy = engine::Instantiate(source, &parent);
    engine::Transform& placed = copy.transform();
    // Local position and scale are reset first, then a given `clone` overrides the position and
    // rotation in world space; the scale stays 1. Without `clone` the rotation is left as
    // Instantiate made it.
    placed.SetLocalPosition({0.0f, 0.0f, 0.0f});
    placed.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (clone != nullptr) {
        placed.SetPositionAndRotation(clone->position(), clone->rotation());
    }
    copy.SetName(nameGo);
    return copy;
}

void MapScene::CreateLevel() {
    if (!mapAsset) {
        engine::Log::Warning("Map is empty,please add mapAsset and Try again!");
        return;
    }
    // The map is shared and const, so the level number goes into a copy.
    Circuit circuit = *mapAsset;
    circuit.level = level;
    _built = BuildLevelTemplate(circuit, editorSettings);
    ShowLevelInHand();
}

void MapScene::Load() {
    ClearChildren();
    const std::string path = LevelLibrary::ResourcePath(level);
    // One path serves two lookups: the object tree to show and the template data behind it. Only a
    // missing tree stops the load.
    const engine::GameObject* stored = engine::Resources::LoadTemplate(path);
    const std::shared_ptr<LevelTemplate> data = engine::Resources::Load<LevelTemplate>(path);
    if (!stored) {
        engine::Log::Info("Prefab failed to load");
        return;
    }
    _curLevel = &CreateGo("Level_" + std::to_string(level), transform(), *stored);
    // The data goes with it, so that an edit of the loaded level can be saved.
    if (data) {
        // Copied by value, so a later UpdateAsset changes this level and not the loaded resource.
        _built = *data;
    } else {
        // A template left from an earlier level would otherwise be saved as if it were the one
        // shown; with none, Save and UpdateAsset refuse.
        _built.reset();
    }
    engine::Log::Info("Prefab was load successfully");
}

bool MapScene::UpdateAsset() {
    if (!_built) {
        engine::Log::Warning("No level in hand: load or build one before swapping its map");
        return false;
    }
    if (!mapAsset) {
        engine::Log::Warning("Map is empty,please add mapAsset and Try again!");
        return false;
    }
    Circuit circuit = *mapAsset;
    // The number comes from the level in hand, since `level` may have been changed after it was
    // built or loaded.
    circuit.level = _built->level;
    LevelTemplate fresh = BuildLevelTemplate(circuit, editorSettings);
    // The environment only; the routes, checkpoints, grids and cameras stay as they were made.
    _built->trackId = fresh.trackId;
    _built->roads = std::move(fresh.roads);
    _built->terrain = std::move(fresh.terrain);
    _built->lapLength = fresh.lapLength;
    _built->billboards = std::move(fresh.billboards);
    _built->rotators = std::move(fresh.rotators);
    // Must follow the move of the roads, as it measures the kept route against the new ones. Stray
    // nodes only give a warning; the swap stands.
    if (const int off = NodesOffTheRoads(*_built); off > 0) {
        engine::Log::Warning("Level " + std::to_string(_built->level) + ": " + std::to_string(off) +
                             " nodes of the kept AI route lie off the new roads; build the level "
                             "from the new map to lay its routes again");
    }
    ShowLevelInHand();
    return true;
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

MapScene::FolderReport MapScene::FixCheckPoint(const std::filesystem::path& folder) {
    ClearChildren();
    FolderReport report;
    for (const fs::path& file : FilesIn(folder, &IsLevelFile)) {
        std::string error;
        std::optional<LevelTemplate> stored = LoadLevelTemplateFile(file, error);
        if (!stored) {
            engine::Log::Warning(error);
            ++report.failed;
            continue;
        }
        // Repairs the template in memory and returns a line for each change; no lines means the
        // file counts as sound.
        const std::vector<std::string> mended = RepairCheckpoints(*stored, editorSettings);
        // A file is only written back under the name its level gives it.
        if (mended.empty() || file.filename() != LevelTemplateFileName(stored->level)) {
            // Saving a repaired level 7 read from "Level_07.json" would write "Level_7.json" and
            // leave the faulty file beside it, or replace another file. Such a file counts as
            // failed, but as sound if it needed no repair.
            if (!mended.empty()) {
                engine::Log::Warning(file.string() + " holds level " +
                                     std::to_string(stored->level) + "; it was not rewritten");
                ++report.failed;
            } else {
                ++report.sound;
            }
            continue;
        }
        for (const std::string& line : mended) {
            engine::Log::Info(file.filename().string() + ": " + line);
        }
        // The name check above ensures that this replaces the very file that was read.
        if (!SaveLevelTemplateFile(*stored, folder, error)) {
            engine::Log::Warning("Level template not saved: " + error);
            ++report.failed;
            continue;
        }
        ++report.mended;
    }
    return report;
}

MapScene::FolderReport MapScene::UpdateBike(const std::filesystem::path& folder) {
    ClearChildren();
    FolderReport report;
    for (const fs::path& file : FilesIn(folder, &IsBikeSetupFileName)) {
        // Each file adds to exactly one count, and a failed one does not stop the rest.
        switch (RestoreBikeSetupFile(file)) {
            case BikeSetupRestore::Rewritten:
                ++report.mended;
                break;
            case BikeSetupRestore::Unchanged:
                ++report.sound;
                break;
            case BikeSetupRestore::Failed:
                ++report.failed;
                break;
        }
    }
    return report;
}
