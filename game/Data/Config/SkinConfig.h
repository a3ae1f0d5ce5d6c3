#pragma once
// Colour lists of an older character look; read only by the data manager's colour getters,
// which nothing calls. Nothing assigns it.
#include <vector>

#include "engine/math/Color.h"

namespace Data::Config {

class SkinConfig {
public:
    SkinConfig() = default;

    std::vector<engine::Color> body;
    std::vector<engine::Color> eyes;
    std::vector<engine::Color> ears;
    std::vector<engine::Color> car;
};

}  // namespace Data::Config
