// Breaking glass: the broken material takes the glass slot (or the glass disappears without
// one), the shards play and the vehicle's sound plays one shards sound per kind at a time; a
// restore puts the glass back.
#include "game/Library/Torvel/Scripts/GamePlay/GlassDO.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

// Every test gets its own bike rig and its own three materials, so pointer comparisons against
// `glass` and `broken` tell exactly which material sits in a slot.
class GlassTest : public ::testing::Test {
protected:
    // Builds the glass on an inactive object and switches it on last, so the part's fields and its
    // place under the bike are settled before it starts. Slot 0 is paint and slot 1 is glass,
    // matching GlassMaterialIndex = 1.
    Mek::GlassDO& Glass(bool withBrokenMaterial) {
        engine::GameObject& object = engine::GameObject::Create("Glass");
        object.SetActive(false);
        object.transform().SetParent(&rig.bike->transform(), false);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterials({paint, glass});
        auto& part = object.AddComponent<Mek::GlassDO>();
        part.GlassMaterialIndex = 1;
        part.SoundShardsType = Mek::VehicleSFX::GlassShardsType::Hard;
        // Without this assignment the field keeps its default, which is the case where the
        // renderer is switched off.
        if (withBrokenMaterial) {
            part.BrokenGlassMaterial = broken;
        }
        auto& shards = engine::GameObject::Create("Shards").AddComponent<engine::ParticleSystem>();
        // With playOnAwake left on, the particles could start through activation alone, and
        // isPlaying after Kill would prove little.
        shards.main.playOnAwake = false;
        part.ShardsParticles = shards;
        object.SetActive(true);
        return part;
    }

    BikeRig rig;
    std::shared_ptr<engine::Material> paint =
        std::make_shared<engine::Material>("Standard", "Paint");
    std::shared_ptr<engine::Material> glass =
        std::make_shared<engine::Material>("Standard", "Glass");
    std::shared_ptr<engine::Material> broken =
        std::make_shared<engine::Material>("Standard", "Broken");
};

TEST_F(GlassTest, BreakingSwapsTheGlassAndPlaysTheShardsThenRestoreUndoesIt) {
    Mek::GlassDO& part = Glass(true);
    // The original material is remembered at start; the restore further down needs it to refill
    // slot 1.
    EXPECT_EQ(part.DefaultGlassMaterial, glass);
    EXPECT_FALSE(part.ShardsParticles->gameObject().activeSelf());
    part.Kill();
    EXPECT_EQ(part.Renderer->sharedMaterials()[1], broken);
    EXPECT_TRUE(part.ShardsParticles->gameObject().activeSelf());
    EXPECT_TRUE(part.ShardsParticles->isPlaying());
    part.RestoreObject();
    EXPECT_EQ(part.Renderer->sharedMaterials()[1], glass);
    EXPECT_FALSE(part.ShardsParticles->gameObject().activeSelf());
}

TEST_F(GlassTest, WithoutABrokenMaterialTheGlassDisappears) {
    Mek::GlassDO& part = Glass(false);
    part.Kill();
    EXPECT_FALSE(part.Renderer->enabled());
    part.RestoreObject();
    EXPECT_TRUE(part.Renderer->enabled());
}

TEST_F(GlassTest, ThreeHardGlassesInOneFramePlayOneShardsSound) {
    // The loader ignores the requested name and answers with a generated clip, so the test needs
    // no sound files.
    Mek::VehicleSoundBank::Register(
        engine::AudioSystem::Current().events(), [](const std::string&) {
            return engine::AudioClip::Create("c", std::vector<float>(8000, 0.1f), 1, 8000);
        });
    rig.Step(40);  // the shards clock is real time: more than half a second in
    std::vector<Mek::GlassDO*> parts = {&Glass(true), &Glass(true), &Glass(true)};
    // Stops here when the part found no sound bank, since the count below would then say nothing
    // about limiting.
    ASSERT_NE(parts[0]->VehicleSFX.get(), nullptr);
    // Counted after the glasses exist, so instances that are already live, such as the bike's own,
    // cancel out in the comparison.
    const int before = engine::AudioSystem::Current().events().liveInstances();
    for (Mek::GlassDO* part : parts) {
        part->Kill();
    }
    EXPECT_EQ(engine::AudioSystem::Current().events().liveInstances(), before + 1);
}

}  // namespace
}  // namespace torvel_test
