/*
 * Finds the dominant texture under a world point by moving the point into the terrain's local
 * space and asking the terrain data for the layer at its x and z.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/TerrainExtensions.h"

#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"

namespace VOXA::Extensions {

std::string TerrainExtensions::GetTextureAtPosition(const engine::TerrainCollider& terrain,
                                                    const engine::Vector3& point) {
    const auto& data = terrain.terrainData();
    if (!data) {
        return {};
    }
    const engine::Vector3 local = terrain.transform().InverseTransformPoint(point);
    const int layer = data->DominantLayerAt(local.x, local.z);
    // A layer index outside the texture list gives an empty string instead of an out-of-range
    // read.
    return layer >= 0 && static_cast<std::size_t>(layer) < data->layerTextures.size()
               ? data->layerTextures[static_cast<std::size_t>(layer)]
               : std::string();
}

}  // namespace VOXA::Extensions
