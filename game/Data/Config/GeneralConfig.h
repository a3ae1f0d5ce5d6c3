#pragma once
// The loading-screen backgrounds, held by the data manager as a scene setting.
#include <vector>

#include "game/Data/Model/AssetPath.h"

namespace Data::Config {

class GeneralConfig {
public:
    GeneralConfig() = default;

    std::vector<Model::AssetPath> loading;
};

}  // namespace Data::Config
