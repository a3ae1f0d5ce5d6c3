// The lamps every bike is built with: a fading headlight with its beam, brake and reverse lamps
// and four turn signals under the bike's "Lights", switched by the CarLighting on its root; the
// lamps follow the brake and the reverse gear, a broken lamp shows broken glass and its shards
// and stays dark, and a bike copied from a template switches its own lamps.
#include "game/Library/Torvel/Scripts/Lights/VehicleLightsSetup.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

using Mek::CarLighting;
using Mek::LightObject;

// The material the lamp's renderer shows in its glass slot now.
const engine::Material* Shown(const LightObject& lamp) {
    // A lamp without a renderer gives null. The glass is slot 0, and at() throws if the renderer
    // has no materials.
    return lamp.Renderer ? lamp.Renderer->sharedMaterials().at(0).get() : nullptr;
}

// Flattens the five lists in a fixed order: main, brake, reverse, left, right. The pointers do not
// own the lamps and hold only as long as the bike does.
std::vector<LightObject*> LampsOf(const CarLighting& lighting) {
    std::vector<LightObject*> lamps;
    for (const auto* list : {&lighting.MainLights, &lighting.BrakeLights, &lighting.ReverseLights,
                             &lighting.LeftTurnLights, &lighting.RightTurnLights}) {
        for (const auto& lamp : *list) {
            lamps.push_back(lamp.get());
        }
    }
    return lamps;
}

TEST(VehicleLightsSetupTest, EveryBikeHasItsLampsSwitchedFromItsRoot) {
    BikeRig rig;
    rig.Step();
    auto* lighting = rig.bike->GetComponent<CarLighting>();
    ASSERT_NE(lighting, nullptr);
    EXPECT_EQ(lighting->Car(), rig.bike);
    EXPECT_EQ(lighting->MainLights.size(), 1u);
    EXPECT_EQ(lighting->BrakeLights.size(), 1u);
    EXPECT_EQ(lighting->ReverseLights.size(), 1u);
    EXPECT_EQ(lighting->LeftTurnLights.size(), 2u);
    EXPECT_EQ(lighting->RightTurnLights.size(), 2u);
    for (const LightObject* lamp : LampsOf(*lighting)) {
        // Adds the lamp's name to a failure message, since the same checks run for all seven
        // lamps.
        SCOPED_TRACE(lamp->gameObject().name());
        EXPECT_FALSE(lamp->LightIsOn());
        // Stops the test here if the renderer is missing, while the softer checks below let the
        // remaining lamps be examined.
        ASSERT_TRUE(lamp->Renderer);
        EXPECT_TRUE(lamp->ShardsParticles);
        EXPECT_TRUE(lamp->BrokenGlassMaterial);
    }
    const LightObject& head = *lighting->MainLights[0];
    EXPECT_TRUE(head.IsSoftSwitch);
    ASSERT_TRUE(head.LightGO);
    EXPECT_FALSE(head.LightGO->enabled());

    lighting->SwitchMainLights();
    // Ten steps of 0.02 s are 0.2 s, twice the length of the fade, so the value has settled at its
    // end.
    rig.Step(10);  // the headlight fades up over a tenth of a second
    EXPECT_TRUE(head.LightIsOn());
    EXPECT_TRUE(head.LightGO->enabled());
    const engine::Color lit = head.MaterialBlock.GetColor("_EmissionColor");
    // A soft lamp is lit through the emission colour in its property block. At the end of the fade
    // the red channel equals the lamp's Intensity.
    EXPECT_FLOAT_EQ(lit.r, head.Intensity);
}

TEST(VehicleLightsSetupTest, LampsFollowTheBrakeAndTheReverseGear) {
    BikeRig rig;
    rig.Step();
    auto* lighting = rig.bike->GetComponent<CarLighting>();
    const LightObject& brake = *lighting->BrakeLights[0];
    const LightObject& reverse = *lighting->ReverseLights[0];
    // Remembered before anything is switched, so that the unlit check below can ask for the very
    // same material, not just for one that differs from the lit one.
    const engine::Material* glass = Shown(brake);

    rig.body->v = {0.0f, 0.0f, 10.0f};  // riding: the brake brakes (at a stand it reverses)
    rig.driver->throttle = 0.5f;
    rig.Step(3);
    EXPECT_FALSE(brake.LightIsOn());
    rig.driver->throttle = 0.0f;
    rig.driver->brake = 1.0f;
    rig.Step(3);
    EXPECT_TRUE(brake.LightIsOn());
    // The brake lamp shows its state by swapping the glass material, unlike the headlight, which
    // fades its emission.
    EXPECT_EQ(Shown(brake), brake.OnLightMaterial.get());
    rig.driver->brake = 0.0f;
    rig.driver->throttle = 0.5f;
    rig.Step(3);
    EXPECT_FALSE(brake.LightIsOn());
    EXPECT_EQ(Shown(brake), glass);

    EXPECT_FALSE(reverse.LightIsOn());
    // No step follows: the lamp and its material must change within the gear call itself.
    rig.bike->SetCurrentGear(-1);
    EXPECT_TRUE(reverse.LightIsOn());
    EXPECT_EQ(Shown(reverse), reverse.OnLightMaterial.get());
    rig.bike->SetCurrentGear(1);
    EXPECT_FALSE(reverse.LightIsOn());
}

TEST(VehicleLightsSetupTest, ABrokenLampShowsItsShardsAndStaysDark) {
    BikeRig rig;
    rig.Step();
    auto* lighting = rig.bike->GetComponent<CarLighting>();
    LightObject& brake = *lighting->BrakeLights[0];
    // Breaking the lamp swaps its glass, activates the shards' object and starts the particles,
    // all before the next step.
    brake.Kill();
    EXPECT_EQ(Shown(brake), brake.BrokenGlassMaterial.get());
    EXPECT_TRUE(brake.ShardsParticles->gameObject().activeSelf());
    EXPECT_TRUE(brake.ShardsParticles->isPlaying());
    // A brake request must not put the lit material over the broken glass.
    lighting->SetActiveBrake(true);
    EXPECT_FALSE(brake.LightIsOn());
    EXPECT_EQ(Shown(brake), brake.BrokenGlassMaterial.get());

    // The fading headlight broken while lit goes dark, and glows again once restored.
    LightObject& head = *lighting->MainLights[0];
    lighting->SetActiveMainLights(true);
    rig.Step(10);
    // Confirms that the headlight is fully lit first; otherwise the zero after Kill would prove
    // nothing.
    ASSERT_FLOAT_EQ(head.MaterialBlock.GetColor("_EmissionColor").r, head.Intensity);
    head.Kill();
    // Breaking skips the fade: the glow and the beam are gone without a step in between.
    EXPECT_FLOAT_EQ(head.MaterialBlock.GetColor("_EmissionColor").r, 0.0f);
    EXPECT_FALSE(head.LightGO->enabled());
    head.RestoreObject();
    // The main lights are still requested, so restoring the lamp is enough to bring back full
    // emission and the beam at once, with no new request and no fade.
    EXPECT_FLOAT_EQ(head.MaterialBlock.GetColor("_EmissionColor").r, head.Intensity);
    EXPECT_TRUE(head.LightGO->enabled());
}

// Lamps, renderers, particles and the beam refer to one another inside the bike. After copying,
// those references must lead to the copy's own parts; one left on the template would switch lamps
// on the wrong bike.
TEST(VehicleLightsSetupTest, ACopiedBikeSwitchesItsOwnLamps) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    HooksScope hooks;
    engine::GameObject& bikeTemplate = engine::GameObject::CreateTemplate("Bike");
    Mek::BikeBuilder::Build(bikeTemplate, TestBikeSetup(), ScriptedPhysics());
    engine::GameObject& copy =
        engine::Instantiate(bikeTemplate, engine::Vector3{0.0f}, engine::Quat::Identity);
    // The copy needs a frame of its own before its lamps are examined.
    kit.world.Step(1, 0.02);
    auto* lighting = copy.GetComponent<CarLighting>();
    ASSERT_NE(lighting, nullptr);
    EXPECT_EQ(lighting->Car(), copy.GetComponent<Mek::BikeController>());
    const std::vector<LightObject*> lamps = LampsOf(*lighting);
    // One main, one brake, one reverse, two left and two right lamps. Another total would mean
    // that the copy lost some or listed some twice.
    ASSERT_EQ(lamps.size(), 7u);
    for (const LightObject* lamp : lamps) {
        SCOPED_TRACE(lamp->gameObject().name());
        // Checks ownership through the hierarchy: a part that still belonged to the template would
        // not lie under the copy's root.
        EXPECT_TRUE(lamp->transform().IsChildOf(copy.transform()));
        EXPECT_TRUE(lamp->Renderer->transform().IsChildOf(copy.transform()));
        EXPECT_TRUE(lamp->ShardsParticles->transform().IsChildOf(copy.transform()));
    }
    LightObject& head = *lighting->MainLights[0];
    ASSERT_TRUE(head.LightGO);
    EXPECT_TRUE(head.LightGO->transform().IsChildOf(copy.transform()));
    // Looked up by path on the template itself, so that the check does not depend on the
    // references being tested.
    const auto* templateBeam = bikeTemplate.transform()
                                   .Find("Lights/HeadLightBeam")
                                   ->gameObject()
                                   .GetComponent<engine::Light>();
    lighting->SetActiveMainLights(true);
    kit.world.Step(10, 0.02);
    EXPECT_TRUE(head.LightGO->enabled());
    // The copy's beam is on while the template's stays off, so the two do not share one light.
    EXPECT_FALSE(templateBeam->enabled());

    LightObject& brake = *lighting->BrakeLights[0];
    const auto* templateBrake = bikeTemplate.transform()
                                    .Find("Lights/BrakeLight")
                                    ->gameObject()
                                    .GetComponent<LightObject>();
    // Taken before the copy's lamp is broken, to be compared with the same slot afterwards.
    const engine::Material* templateGlass = templateBrake->gameObject()
                                                .GetComponent<engine::MeshRenderer>()
                                                ->sharedMaterials()[0]
                                                .get();
    brake.Kill();
    EXPECT_EQ(Shown(brake), brake.BrokenGlassMaterial.get());
    // The two renderers may share a material, but replacing the one in the copy's slot must leave
    // the template's slot as it was.
    EXPECT_EQ(templateBrake->gameObject()
                  .GetComponent<engine::MeshRenderer>()
                  ->sharedMaterials()[0]
                  .get(),
              templateGlass);
}

}  // namespace
}  // namespace torvel_test
