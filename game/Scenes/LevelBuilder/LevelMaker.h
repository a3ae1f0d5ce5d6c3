#pragma once
// A level object in the world from a level's template: read from its template file when one is
// given, else assembled from the data registered under its resource path ("Level/Level_{n}"),
// else instantiated from the template stored there. The race host screen and the headless race
// both make their levels here, so that the same level is the same physics world.
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"

namespace VOXA {
class Track;
}

struct MadeLevel {
    engine::GameObject* level = nullptr;
    // The kit's track in the level (its LevelData's); none for a level without one.
    VOXA::Track* track = nullptr;
};

// Makes the level under `parent`, named as the last part of its resource path. The road
// meshes are drawn only when `render`. No level (and `error`) when it cannot be made.
MadeLevel MakeLevelObject(const std::string& resourcePath,
                          const std::filesystem::path& templateFile, engine::GameObject& parent,
                          bool render, std::string& error);
