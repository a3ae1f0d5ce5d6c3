#pragma once
// Terrain queries of the kit: which painted texture dominates the ground under a point.
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class TerrainCollider;
}  // namespace engine

namespace VOXA::Extensions {

class TerrainExtensions {
public:
    // The diffuse texture of the heaviest layer (the first of equal weights) in the weight-map
    // cell under the point: the point relative to the terrain's first height, over the terrain's
    // size, times the map's width and height, truncated. Empty for an unpainted terrain and for
    // a point beyond the map.
    static std::string GetTextureAtPosition(const engine::TerrainCollider& terrain,
                                            const engine::Vector3& point);
};

}  // namespace VOXA::Extensions
