// Dressing the level builder's levels for the renderer.
#include "game/Art/LevelDressing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scenes/LevelBuilder/LevelAssembler.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "game/Scenes/LevelBuilder/LevelTemplate.h"
#include "game/Scenes/LevelBuilder/RoadSurface.h"
#include "support/TestWorld.h"

namespace {

class LevelDressing : public ::testing::Test {
protected:
    // The body runs after world_ is constructed, so the test world already exists here.
    // Registering the folder first lets the test look up a level's resource path by number.
    LevelDressing() { LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR); }
    // A destructor body runs before the members are destroyed, so the loaded templates are
    // released while world_ is still alive, and none carry over into a later test.
    ~LevelDressing() override { engine::Resources::Clear(); }
    testing_support::TestWorld world_;
};

TEST_F(LevelDressing, EverySurfaceIsDrawnInAreasThatTogetherHoldAllItsTriangles) {
    const std::string path = LevelLibrary::ResourcePath(1);
    engine::GameObject* prefab = engine::Resources::LoadTemplate(path);
    const auto data = engine::Resources::Load<LevelTemplate>(path);
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(data, nullptr);
    engine::GameObject& level = engine::Instantiate(*prefab);
    const auto line = game::DressLevel(level, *data);
    ASSERT_NE(line, nullptr);
    // The tolerance scales with the lap: for a lapLength of 1000 the line may measure between 980
    // and 1020.
    EXPECT_NEAR(line->length(), data->lapLength, data->lapLength * 0.02f);

    int surfaces = 0;
    for (RoadSurface* surface : level.GetComponentsInChildren<RoadSurface>(true)) {
        int triangles = 0;
        // The surface's own layer decides which case applies. Each renderer below it must agree in
        // both directions: on the minimap layer for a minimap surface, off it for the others.
        const bool minimap = surface->gameObject().layer() == LevelLayers::kMiniMap;
        for (auto* renderer :
             surface->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // One surface may be drawn by several renderers, so their counts are summed before the
            // comparison. The source mesh stores three indices per triangle: areas of 120 and 80
            // triangles must match 600 indices.
            triangles +=
                renderer->GetComponent<engine::MeshFilter>()->sharedMesh()->triangleCount();
            // The minimap's copy is for the minimap's camera only, never the main cameras.
            EXPECT_EQ(renderer->gameObject().layer() == LevelLayers::kMiniMap, minimap)
                << surface->mesh->name;
        }
        if (minimap) {
            EXPECT_EQ(static_cast<std::size_t>(triangles) * 3, surface->mesh->triangles.size())
                << "the minimap's copy";
            continue;
        }
        ++surfaces;
        EXPECT_EQ(static_cast<std::size_t>(triangles) * 3, surface->mesh->triangles.size())
            << surface->mesh->name;
    }
    EXPECT_GE(surfaces, 3) << "asphalt, kerbs or verges, barriers";
    EXPECT_NE(level.transform().Find("Scenery"), nullptr);
}

}  // namespace
