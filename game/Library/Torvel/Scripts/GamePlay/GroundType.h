#pragma once
// The kinds of surface a wheel can stand on; each has a config in the scene's ground registry.
#include <cstdint>

namespace Mek {

enum class GroundType : std::int32_t {
    Default = 0,
    Asphalt = 1,
    Ground = 2,
    Sand = 3,
    Gravel = 4,
    Dirt = 5,
    Desert = 6,
};

}  // namespace Mek
