#pragma once
// A height grid for terrain: `columns` by `rows` heights `cellSize` apart, the first at `origin`
// (x-z, in the owner's space), row by row along z. Each square cell is two triangles split on
// the diagonal from its (column + 1, row) corner to its (column, row + 1) corner, as the terrain
// collider builds them, so HeightAt gives exactly the surface a body lands on. Share it as
// std::shared_ptr<const TerrainData>; once shared it must not change.
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct TerrainData {
    int columns = 0;  // heights along x
    int rows = 0;     // heights along z
    float cellSize = 1.0f;
    Vector2 origin{0.0f};        // x and z of the first height
    std::vector<float> heights;  // heights[row * columns + column]

    float Height(int column, int row) const {
        return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)];
    }
    // The surface's height over (x, z); outside the grid, the nearest edge's.
    float HeightAt(float x, float z) const;
    float MinHeight() const;
    float MaxHeight() const;
    // Empty when the grid can be used; otherwise what is wrong with it (for the log).
    std::string Problem() const;
};

}  // namespace engine
