// The painted layers of a terrain: which layer dominates where, and grids whose weight maps do
// not fit them.
#include "engine/physics/TerrainData.h"

#include <gtest/gtest.h>

namespace {

using engine::TerrainData;

// A 3 x 3 grid 10 m apart from (-10, -10): 20 m a side, under a 2 x 2 weight map.
TerrainData Painted() {
    TerrainData t;
    t.columns = 3;
    t.rows = 3;
    t.cellSize = 10.0f;
    t.origin = {-10.0f, -10.0f};
    t.heights.assign(9, 0.0f);
    t.layerTextures = {"grass", "gravel", "sand"};
    t.alphamapResolution = 2;
    // Cells by x * 2 + z: (0,0) grass, (0,1) gravel, (1,0) a grass/gravel tie, (1,1) sand.
    t.alphamaps = {{1.0f, 0.0f, 0.5f, 0.1f}, {0.0f, 1.0f, 0.5f, 0.2f}, {0.0f, 0.0f, 0.0f, 0.7f}};
    return t;
}

TEST(TerrainDataTest, TheHeaviestLayerOfTheCellUnderAPointDominates) {
    const TerrainData t = Painted();
    struct Case {
        float x, z;
        int layer;
    };
    for (const Case& c : {Case{-5.0f, -5.0f, 0}, Case{-5.0f, 5.0f, 1},
                          Case{5.0f, -5.0f, 0},  // a tie goes to the first layer
                          Case{5.0f, 5.0f, 2}, Case{-10.0f, -10.0f, 0},
                          Case{10.0f, 10.0f, 2},  // the far corner belongs to the last cell
                          Case{-10.5f, 0.0f, -1}, Case{0.0f, 10.5f, -1}}) {
        EXPECT_EQ(t.DominantLayerAt(c.x, c.z), c.layer) << c.x << ", " << c.z;
    }
}

TEST(TerrainDataTest, AnUnpaintedTerrainHasNoLayerAnywhere) {
    TerrainData t = Painted();
    t.layerTextures.clear();
    t.alphamaps.clear();
    t.alphamapResolution = 0;
    EXPECT_TRUE(t.Problem().empty());
    EXPECT_EQ(t.DominantLayerAt(0.0f, 0.0f), -1);
}

TEST(TerrainDataTest, WeightMapsThatDoNotFitTheLayersAreAProblem) {
    TerrainData fewerMaps = Painted();
    fewerMaps.alphamaps.pop_back();
    TerrainData shortMap = Painted();
    shortMap.alphamaps[1].pop_back();
    TerrainData noResolution = Painted();
    noResolution.alphamapResolution = 0;
    for (const TerrainData* t : {&fewerMaps, &shortMap, &noResolution}) {
        EXPECT_FALSE(t->Problem().empty());
    }
    EXPECT_TRUE(Painted().Problem().empty());
}

}  // namespace
