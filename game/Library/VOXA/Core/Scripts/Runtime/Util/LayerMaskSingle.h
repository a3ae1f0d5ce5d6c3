#pragma once
// One physics layer chosen in the settings (layer 0 until chosen), and a layer mask (a bit per
// layer, 0 to 31).
#include <cstdint>

namespace VOXA {

struct LayerMaskSingle {
    int layerIndex = 0;
};

using LayerMask = std::uint32_t;
inline constexpr LayerMask kEveryLayer = 0xFFFFFFFFu;

}  // namespace VOXA
