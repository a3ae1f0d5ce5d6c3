#pragma once
// A scene chosen in a template: the scene's name, which is what loading it needs.
#include <string>

namespace Mek {

struct SceneField {
    std::string SceneName;

    operator const std::string&() const { return SceneName; }
};

}  // namespace Mek
