#pragma once
// A height grid for terrain: `columns` by `rows` heights `cellSize` apart, the first at `origin`
// (x-z, in the owner's space), row by row along z. Each square cell is two triangles split on
// the diagonal from its (column + 1, row) corner to its (column, row + 1) corner, as the terrain
// collider builds them, so HeightAt gives exactly the surface a body lands on. Texture layers may
// be painted over it: a square weight map per layer, `alphamapResolution` cells a side spread
// over the whole grid. Share it as std::shared_ptr<const TerrainData>; once shared it must not
// change.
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
    // The painted layers: each one's diffuse texture name, and its weights, alphamaps[layer][x *
    // alphamapResolution + z] (x across the grid's columns, z along its rows). None: unpainted.
    std::vector<std::string> layerTextures;
    int alphamapResolution = 0;
    std::vector<std::vector<float>> alphamaps;

    float Height(int column, int row) const {
        return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)];
    }
    // The grid's extent along x and z.
    float Width() const { return columns > 1 ? cellSize * static_cast<float>(columns - 1) : 0.0f; }
    float Length() const { return rows > 1 ? cellSize * static_cast<float>(rows - 1) : 0.0f; }
    // The heaviest painted layer (the first of equal weights) in the weight-map cell over (x, z):
    // the point from the first height, over the grid's size, times the map's width, truncated
    // (the far edges belong to the last cells). -1 unpainted or beyond the map.
    int DominantLayerAt(float x, float z) const;
    // The surface's height over (x, z); outside the grid, the nearest edge's.
    float HeightAt(float x, float z) const;
    float MinHeight() const;
    float MaxHeight() const;
    // Empty when the grid can be used; otherwise what is wrong with it (for the log).
    std::string Problem() const;
};

}  // namespace engine
