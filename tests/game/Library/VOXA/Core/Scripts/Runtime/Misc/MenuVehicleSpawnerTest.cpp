/*
 * Shows one vehicle at a time in the menu, in its default look, in a chosen colour or livery, or
 * covered by a locked material. Spawn takes a vehicle definition, replaces the vehicle on show and
 * places the new one, which reaches the spawn point within the next frames and then turns.
 * UpdateColor and UpdateLivery change the look of the vehicle on show and record the choice in the
 * shared runtime data.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MenuVehicleSpawner.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/support/LooksWorld.h"

namespace {

using VOXA::Helpers::GeneralHelper;

class Showroom : public ::testing::Test {
protected:
    Showroom() {
        // The point is away from the origin and turned by 90 degrees, so a vehicle left at the
        // origin would not match the position checks.
        auto& point = engine::GameObject::Create("SpawnPoint");
        point.transform().SetPosition({1, 0, 2});
        point.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
        spawner.spawnPoint = point.transform();
        spawner.rotateSpeed = 30.0f;
        spawner.lockedMaterial = looks_test::LooksWorld::Paint("Locked", {0.3f, 0.3f, 0.3f, 1});
    }

    // A vehicle definition whose template is the looks world's vehicle, paint or livery only.
    std::shared_ptr<VOXA::VehicleDefinition> Definition(bool paint, bool unlocked, int color) {
        // One flag picks the look, so a made vehicle takes paint or liveries and not both. The int
        // is stored as the default colour, and for a liveried vehicle the same number picks the
        // livery.
        const looks_test::Vehicle made = w.Make(paint, !paint, true);
        auto definition = std::make_shared<VOXA::VehicleDefinition>();
        definition->id.value = paint ? "painted" : "liveried";
        definition->prefab = VOXA::PrefabReference(*made.root);
        definition->unlockedByDefault = unlocked;
        definition->defaultStats.color = color;
        return definition;
    }

    looks_test::LooksWorld w;
    // The looks world is declared before the spawner, because the spawner's object is created in
    // it.
    VOXA::MenuVehicleSpawner& spawner =
        engine::GameObject::Create("Showroom").AddComponent<VOXA::MenuVehicleSpawner>();
};

TEST_F(Showroom, AnUnlockedVehicleShowsItsDefaultColourFrozenOnTheSpawnPoint) {
    spawner.Spawn(Definition(true, true, 3));
    engine::GameObject* shown = spawner.VehicleInstance();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().position(), (engine::Vector3{100, 0, 200}));  // out of sight
    EXPECT_EQ(GeneralHelper::GetColor(*shown, 0), looks_test::kColors[3]);
    // The position is read after two frames, when the vehicle must have left its far-off starting
    // place for the spawn point.
    w.kit.world.Step(2);
    EXPECT_NEAR(shown->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(shown->transform().position().z, 2.0f, 1e-4f);
    // Then it turns about its own up axis.
    const float heading = shown->transform().eulerAngles().y;
    w.kit.world.Step(30);
    // At 30 degrees per second, 15 degrees means the 30 frames last half a second. The margin of
    // half a degree allows for a frame more or less at the start.
    EXPECT_NEAR(shown->transform().eulerAngles().y - heading, 15.0f, 0.5f);
}

TEST_F(Showroom, ADefaultIndexBeyondTheListIsClampedAndALiveryVehicleWearsThatLivery) {
    // Index 42 lies past the end of the colour list and must fall back to the last colour.
    spawner.Spawn(Definition(true, true, 42));
    EXPECT_EQ(GeneralHelper::GetColor(*spawner.VehicleInstance(), 0), looks_test::kColors.back());
    spawner.Spawn(Definition(false, true, 1));
    EXPECT_EQ(GeneralHelper::GetLiveryIndex(*spawner.VehicleInstance()), 1);
}

TEST_F(Showroom, ALockedVehicleWearsTheLockedMaterialOnEverySlot) {
    spawner.Spawn(Definition(true, false, 0));
    for (const engine::Renderer* renderer :
         spawner.VehicleInstance()->GetComponentsInChildren<engine::Renderer>(true)) {
        for (const auto& material : renderer->sharedMaterials()) {
            EXPECT_EQ(material, spawner.lockedMaterial) << renderer->gameObject().name();
        }
    }
    // The locked material has to fill the existing slots. A list cut down to a single material
    // would pass the loop above but leave part of the mesh without one.
    EXPECT_EQ(spawner.VehicleInstance()
                  ->GetComponentsInChildren<engine::MeshRenderer>(true)[0]
                  ->sharedMaterials()
                  .size(),
              2u);
}

TEST_F(Showroom, ANewSpawnReplacesTheShownVehicleAndBadRequestsShowNothing) {
    spawner.Spawn(Definition(true, true, 0));
    // This reference turns false once its object is destroyed. The step after the second spawn
    // gives the old vehicle time to go.
    engine::Ref<engine::GameObject> first = *spawner.VehicleInstance();
    spawner.Spawn(Definition(true, true, 1));
    w.kit.world.Step();
    EXPECT_FALSE(first);
    spawner.Spawn(nullptr);
    EXPECT_EQ(spawner.VehicleInstance(), nullptr);
    // Clearing the spawn point leaves a valid definition with nowhere to go, so no vehicle may
    // appear.
    spawner.spawnPoint = {};
    spawner.Spawn(Definition(true, true, 1));
    EXPECT_EQ(spawner.VehicleInstance(), nullptr);
}

TEST_F(Showroom, ChoosingAColourClearsAChosenLivery) {
    spawner.Spawn(Definition(true, true, 0));
    // The livery is chosen first so that the runtime data holds one. Picking a colour must then
    // empty it, or both choices would stay recorded together.
    spawner.UpdateLivery(looks_test::kLiveries[0]);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicleLivery, looks_test::kLiveries[0]);
    spawner.UpdateColor(looks_test::kColors[5]);
    EXPECT_EQ(GeneralHelper::GetColor(*spawner.VehicleInstance(), 0), looks_test::kColors[5]);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedVehicleColor, looks_test::kColors[5]);
    EXPECT_TRUE(VOXA::VOXACore::runtimeData.SelectedVehicleLivery.empty());
}

}  // namespace
