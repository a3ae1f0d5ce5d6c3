// The terrain collider: its surface is where TerrainData::HeightAt says, wherever the grid lies,
// bodies come to rest on it, and unusable heights are refused with a log line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::GameObject;
using engine::TerrainData;
using engine::Vector3;
using testing_support::PhysicsScene;

// A bumpy grid with no two neighbouring heights alike, so a wrong split of a cell shows.
std::shared_ptr<TerrainData> Bumpy(int columns, int rows, float cell, engine::Vector2 origin) {
    auto data = std::make_shared<TerrainData>();
    data->columns = columns;
    data->rows = rows;
    data->cellSize = cell;
    data->origin = origin;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            data->heights.push_back(3.0f * std::sin(0.9f * column) + 2.0f * std::cos(1.3f * row) +
                                    0.1f * column);
        }
    }
    return data;
}

GameObject& Terrain(std::shared_ptr<const TerrainData> data) {
    GameObject& object = GameObject::Create("terrain");
    object.AddComponent<engine::TerrainCollider>().SetTerrainData(std::move(data));
    return object;
}

TEST(TerrainCollider, RaysMeetTheSurfaceThatHeightAtDescribes) {
    struct Case {
        int columns, rows;
        float cell;
        engine::Vector2 origin;
    };
    for (const Case& c : {Case{9, 7, 4.0f, {0.0f, 0.0f}}, Case{12, 20, 2.5f, {-130.0f, 55.0f}}}) {
        PhysicsScene scene;
        const auto data = Bumpy(c.columns, c.rows, c.cell, c.origin);
        Terrain(data);
        scene.StepFixed();
        const float width = c.cell * static_cast<float>(c.columns - 1);
        const float length = c.cell * static_cast<float>(c.rows - 1);
        for (int i = 0; i < 60; ++i) {
            // Points spread over both triangles of many cells, off the grid lines.
            const float x = c.origin.x + width * std::fmod(0.013f + i * 0.377f, 1.0f);
            const float z = c.origin.y + length * std::fmod(0.029f + i * 0.611f, 1.0f);
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast({x, 50.0f, z}, {0.0f, -1.0f, 0.0f}, hit, 100.0f))
                << x << ", " << z;
            EXPECT_NEAR(hit.point.y, data->HeightAt(x, z), 1e-3f) << x << ", " << z;
            EXPECT_GT(hit.normal.y, 0.0f);
            // A long slanting ray (walked another way) meets the same surface.
            const Vector3 start{x - 30.0f, 40.0f, z - 20.0f};
            if (engine::Physics::Raycast(
                    start, engine::Vec3::Normalized(Vector3{x, 0.0f, z} - start), hit, 200.0f)) {
                EXPECT_NEAR(hit.point.y, data->HeightAt(hit.point.x, hit.point.z), 1e-2f);
            }
        }
    }
}

TEST(TerrainCollider, ABodyDroppedOnItComesToRestOnTheSurface) {
    PhysicsScene scene;
    auto data = std::make_shared<TerrainData>();
    data->columns = 3;
    data->rows = 3;
    data->cellSize = 10.0f;
    data->origin = {-10.0f, -10.0f};
    // A slope falling towards +x, too gentle for a box to slide.
    data->heights = {2.0f, 1.5f, 1.0f, 2.0f, 1.5f, 1.0f, 2.0f, 1.5f, 1.0f};
    Terrain(data);
    GameObject& box = scene.Box({2.0f, 6.0f, 1.0f}, Vector3(1.0f), 5.0f);
    scene.StepFixed(150);
    const Vector3 at = box.transform().position();
    // The box's centre is half its size out of the slope, along the slope's normal.
    EXPECT_NEAR(at.y, data->HeightAt(at.x, at.z) + 0.5f * std::sqrt(1.0f + 0.05f * 0.05f), 0.05f);
}

TEST(TerrainCollider, UnusableHeightsCollideWithNothing) {
    struct Case {
        const char* what;
        int columns, rows;
        std::size_t heights;
        const char* log;
    };
    for (const Case& c : {Case{"too few", 1, 4, 4, "at least 2 by 2"},
                          Case{"size mismatch", 3, 3, 8, "8 heights for a 3 by 3 grid"}}) {
        PhysicsScene scene;
        auto data = std::make_shared<TerrainData>();
        data->columns = c.columns;
        data->rows = c.rows;
        data->heights.assign(c.heights, 0.0f);
        Terrain(data);
        GameObject& box = scene.Box({0.5f, 2.0f, 0.5f}, Vector3(1.0f), 1.0f);
        scene.StepFixed(60);
        EXPECT_LT(box.transform().position().y, -1.0f) << c.what;
        EXPECT_TRUE(scene.world().Logged(c.log)) << c.what;
    }
}

}  // namespace
