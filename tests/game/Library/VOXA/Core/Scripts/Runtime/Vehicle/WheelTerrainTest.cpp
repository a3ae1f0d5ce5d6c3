// The kit car's wheels on a painted terrain: the surface under each wheel follows the texture
// that dominates where it stands, and the texture query works in the terrain object's space.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KitCarWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TerrainCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/TerrainExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Wheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurface.h"

namespace {

using VOXA::KitCars;
using VOXA::Extensions::TerrainExtensions;

// A flat terrain 200 m a side from (-100, -100) in its object's space: grass where x < 0,
// gravel where x >= 0.
std::shared_ptr<engine::TerrainData> HalfAndHalf() {
    auto t = std::make_shared<engine::TerrainData>();
    t->columns = 21;
    t->rows = 21;
    t->cellSize = 10.0f;
    t->origin = {-100.0f, -100.0f};
    t->heights.assign(21 * 21, 0.0f);
    t->layerTextures = {KitCars::kGrassTexture, KitCars::kGravelTexture};
    t->alphamapResolution = 4;
    t->alphamaps = {std::vector<float>(16, 0.0f), std::vector<float>(16, 0.0f)};
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 4; ++z) {
            t->alphamaps[x < 2 ? 0 : 1][static_cast<std::size_t>(x * 4 + z)] = 1.0f;
        }
    }
    return t;
}

TEST(WheelTerrainTest, TheTextureQueryReadsTheMapInTheTerrainObjectsSpace) {
    testing_support::KitCarWorld w;
    engine::GameObject& object = engine::GameObject::Create("Terrain");
    object.transform().SetPosition({1000.0f, 0.0f, 0.0f});
    auto& terrain = object.AddComponent<engine::TerrainCollider>();
    terrain.SetTerrainData(HalfAndHalf());
    EXPECT_EQ(TerrainExtensions::GetTextureAtPosition(terrain, {950.0f, 0.0f, 0.0f}),
              KitCars::kGrassTexture);
    EXPECT_EQ(TerrainExtensions::GetTextureAtPosition(terrain, {1050.0f, 0.0f, 0.0f}),
              KitCars::kGravelTexture);
    EXPECT_EQ(TerrainExtensions::GetTextureAtPosition(terrain, {0.0f, 0.0f, 0.0f}), "");
    terrain.SetTerrainData(std::make_shared<engine::TerrainData>());
    EXPECT_EQ(TerrainExtensions::GetTextureAtPosition(terrain, {1000.0f, 0.0f, 0.0f}), "");
}

TEST(WheelTerrainTest, EachWheelTakesTheSurfaceOfTheTextureItStandsOn) {
    testing_support::KitCarWorld w;
    // The terrain replaces the flat box far from the box, so the wheels meet only it.
    w.ground->SetActive(false);
    engine::GameObject& object = engine::GameObject::Create("Terrain");
    object.AddComponent<engine::TerrainCollider>().SetTerrainData(HalfAndHalf());
    VOXA::VehicleController& car = w.Car();
    const auto surfaceTexture = [&](float x) {
        car.transform().SetPosition({x, 0.6f, 0.0f});
        car.Body()->SetVelocity({0.0f, 0.0f, 0.0f});
        w.Step(30);
        std::string texture = "(mixed)";
        bool first = true;
        for (const VOXA::Wheel* wheel : car.GetComponentsInChildren<VOXA::Wheel>()) {
            const auto& surface = wheel->CurrentSurface();
            const std::string mine = surface && !surface->terrainTextures.empty()
                                         ? surface->terrainTextures.front()
                                         : std::string("(none)");
            texture = first || mine == texture ? mine : "(mixed)";
            first = false;
        }
        return texture;
    };
    EXPECT_EQ(surfaceTexture(-50.0f), KitCars::kGrassTexture);
    EXPECT_EQ(surfaceTexture(50.0f), KitCars::kGravelTexture);
    EXPECT_EQ(surfaceTexture(-50.0f), KitCars::kGrassTexture);
}

}  // namespace
