// The scene's wheel-surface registry: surfaces by physic material with the fallback, tyre marks
// gone for a replay and cleared by the scene-unload handler before every scene load.
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"

#include <gtest/gtest.h>

#include "KitCarWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneUnloadHandler.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurface.h"

namespace {

// The order of the members matters: the world comes before the instances looked up in it, and the
// asphalt surface before the marks that are fetched for it.
struct Surfaces {
    testing_support::KitCarWorld w;
    VOXA::WheelSurfaceManager& manager = *VOXA::WheelSurfaceManager::Instance();
    std::shared_ptr<VOXA::WheelSurface> asphalt =
        VOXA::VOXACore::Instance()->VehicleSettings().fallbackWheelSurface;
    VOXA::TyremarkGenerator& marks = *manager.GetTyremarksForSurface(asphalt.get());

    Surfaces() { w.Step(1); }
    // A drawn quad in the first slots.
    void Mark() {
        // A chain's first section draws nothing, so a second one a metre further on is needed to
        // get a quad.
        const int first = marks.Add({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1.0f, 0.25f, -1);
        marks.Add({0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, 1.0f, 0.25f, first);
    }
    bool Drawn() const {
        for (std::uint32_t index : marks.Triangles()) {
            // Blank quads are all zeros. The quad of slot 1 uses vertices 4 to 7, so any drawn one
            // shows up as a non-zero index.
            if (index != 0) {
                return true;
            }
        }
        return false;
    }
};

TEST(WheelSurfaceManagerTest, UnknownMaterialGetsTheFallbackSurface) {
    Surfaces s;
    auto gravel = std::make_shared<engine::PhysicMaterial>();
    // The new material is registered with no surface. Lookup by material and lookup by name both
    // end at the same shared fallback object, never at null.
    EXPECT_EQ(s.manager.GetSurface(gravel.get()), s.asphalt);
    EXPECT_EQ(s.manager.GetSurface("Grass"), s.asphalt);
}

TEST(WheelSurfaceManagerTest, ReplayHidesTheMarksAndTheyStartAfreshAfterIt) {
    Surfaces s;
    s.Mark();
    EXPECT_TRUE(s.Drawn());
    // The events are raised directly with no step after them, so the marks must vanish inside the
    // call itself.
    VOXA::VOXAEvents::OnReplayStart.Invoke();
    EXPECT_FALSE(s.Drawn());
    s.Mark();
    EXPECT_FALSE(s.Drawn()) << "no quads while the replay plays";
    VOXA::VOXAEvents::OnReplayStop.Invoke();
    // Ending the replay only allows drawing again; the quad seen afterwards comes from this new
    // chain.
    s.Mark();
    EXPECT_TRUE(s.Drawn());
}

TEST(WheelSurfaceManagerTest, SceneUnloadHandlerClearsTheMarksBeforeASceneLoad) {
    Surfaces s;
    // No step follows the creation, so the handler has to be listening as soon as it is added.
    engine::GameObject::Create("Handler").AddComponent<VOXA::SceneUnloadHandler>();
    s.Mark();
    // Without a drawn quad here the check after the event would pass for nothing.
    ASSERT_TRUE(s.Drawn());
    VOXA::VOXAEvents::OnBeforeSceneLoad.Invoke();
    EXPECT_FALSE(s.Drawn());
}

}  // namespace
