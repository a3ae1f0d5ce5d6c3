#pragma once
// A scene named as the engine's scene list knows it; empty when unassigned.
#include <string>

namespace VOXA {

struct SceneReference {
    std::string scenePath;

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    operator const std::string&() const { return scenePath; }  // NOLINT: reads as its path
};

}  // namespace VOXA
