// The generated bike: its parts, its livery's materials and the rig that poses it.
#include "game/Art/BikeModel.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "game/Art/BikeRig.h"
#include "game/Art/LooksMaterials.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Misc/MeshColorizer.h"
#include "game/Scripts/Core/VehicleCustomizeController.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Builds bikes from the sample liveries and checks their part hierarchy, their materials, the rig
// that rolls, steers and leans them, and the components that dress them. Parts are looked up by
// their path from the root, and MaterialOf returns null when the part or its renderer is missing.
// Each test creates a TestWorld before it builds a bike. Where a template is copied with
// Instantiate, the tests check that the copy works on its own parts and not on the template's.
const engine::Material* MaterialOf(engine::GameObject& bike, const char* part) {
    engine::Transform* t = bike.transform().Find(part);
    if (!t) {
        return nullptr;
    }
    auto* renderer = t->gameObject().GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial().get() : nullptr;
}

TEST(BikeModel, EveryMovingPartIsItsOwnDrawnObject) {
    testing_support::TestWorld world;
    engine::GameObject& bike = game::BuildBike(game::SampleLiveries()[0], "Bike");
    for (const char* part :
         {"Body", "RearWheel", "Fork", "Fork/FrontWheel", "Rider/Torso", "Rider/Torso/Helmet",
          "Rider/ArmL", "Rider/ArmR", "Rider/LegL", "Rider/LegR"}) {
        // One check for three things: the part exists under this path, it has a mesh renderer, and
        // that renderer has a material.
        EXPECT_NE(MaterialOf(bike, part), nullptr) << part;
    }
    ASSERT_NE(bike.GetComponent<game::BikeRig>(), nullptr);
    EXPECT_TRUE(bike.GetComponent<game::BikeRig>()->complete());
    // The wheels touch the ground under the root, a wheelbase apart.
    const Vector3 rear = bike.transform().Find("RearWheel")->position();
    const Vector3 front = bike.transform().Find("Fork/FrontWheel")->position();
    // A centre one radius above the root puts the bottom of the wheel at height 0.
    EXPECT_NEAR(rear.y, game::BikeDimensions::wheelRadius, 1e-4f);
    EXPECT_NEAR(front.y, game::BikeDimensions::wheelRadius, 1e-4f);
    EXPECT_NEAR(front.z - rear.z, game::BikeDimensions::wheelbase, 1e-4f);
}

TEST(BikeModel, TheLiveryColoursTheParts) {
    testing_support::TestWorld world;
    const game::BikeLivery& livery = game::SampleLiveries()[1];
    engine::GameObject& bike = game::BuildBike(livery, "Bike");
    EXPECT_EQ(MaterialOf(bike, "Body")->color(), livery.paint);
    // The body carries two livery colours in one material: the paint as its main colour and the
    // accent as the secondary one.
    EXPECT_EQ(MaterialOf(bike, "Body")->GetColor(engine::ShaderID::SecondaryColor()),
              livery.accent);
    EXPECT_EQ(MaterialOf(bike, "Fork/FrontWheel")->color(), livery.rim);
    EXPECT_EQ(MaterialOf(bike, "Rider/LegL")->color(), livery.suit);
    EXPECT_EQ(MaterialOf(bike, "Rider/Torso/Helmet")->color(), livery.helmet);
    const game::BikeLivery& other = game::SampleLiveries()[2];
    // Applied to a bike that is already built, so the parts have to give up the first livery's
    // colours.
    game::ApplyLivery(bike, other);
    EXPECT_EQ(MaterialOf(bike, "Body")->color(), other.paint);
    EXPECT_EQ(MaterialOf(bike, "Rider/ArmR")->color(), other.suit);
    EXPECT_EQ(MaterialOf(bike, "Fork")->color(), other.paint) << "the mudguard is painted";
}

TEST(BikeModel, ATemplateCopyPosesItsOwnParts) {
    testing_support::TestWorld world;
    engine::GameObject& prefab = game::BuildBike(game::SampleLiveries()[3], "Prefab", true);
    engine::GameObject& copy = engine::Instantiate(prefab);
    auto* rig = copy.GetComponent<game::BikeRig>();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->complete());
    // Taken from the copy before it rolls. The last check compares the template with it as well,
    // which works because a fresh copy starts in the template's pose.
    const engine::Quaternion before = copy.transform().Find("RearWheel")->localRotation();
    // The full circumference is 2 * PI * radius, so PI * radius / 2 is a quarter of it and turns
    // the wheel by 90 degrees.
    rig->Roll(engine::Mathf::PI * game::BikeDimensions::wheelRadius * 0.5f);  // a quarter turn
    EXPECT_NEAR(rig->wheelAngle(), 90.0f, 1e-3f);
    const engine::Quaternion after = copy.transform().Find("RearWheel")->localRotation();
    EXPECT_NEAR(engine::Quat::Angle(before, after), 90.0f, 1e-2f);
    EXPECT_EQ(prefab.transform().Find("RearWheel")->localRotation(), before)
        << "the template is untouched";
}

TEST(BikeRig, SteeringTurnsTheForkAboutItsRakedAxisAndIsLimited) {
    testing_support::TestWorld world;
    engine::GameObject& bike = game::BuildBike(game::SampleLiveries()[0], "Bike");
    auto* rig = bike.GetComponent<game::BikeRig>();
    engine::Transform& fork = *bike.transform().Find("Fork");
    // Both are recorded before steering, as the reference for what must not move.
    const Vector3 axis = fork.up();
    const Vector3 wheelBefore = bike.transform().Find("Fork/FrontWheel")->position();
    rig->SetSteer(20.0f);
    EXPECT_NEAR(engine::Vec3::Dot(fork.up(), axis), 1.0f, 1e-5f) << "the steering axis stays put";
    const Vector3 wheelAxis = bike.transform().Find("Fork/FrontWheel")->right();
    // A turn of 20 degrees swings the axle by about the sine of 20, 0.34, and a little less
    // because the axis is raked; -0.2 leaves room for that.
    EXPECT_LT(wheelAxis.z, -0.2f) << "steering right turns the wheel's axle";
    // The wheel's centre can stay in place only if it lies on the steering axis.
    EXPECT_NEAR(
        engine::Vec3::Distance(bike.transform().Find("Fork/FrontWheel")->position(), wheelBefore),
        0.0f, 1e-4f);
    // Far beyond the limit: the angle is held at 35 degrees and not refused.
    rig->SetSteer(80.0f);
    EXPECT_FLOAT_EQ(rig->steer(), 35.0f);
    rig->SetLean(40.0f);
    EXPECT_GT(bike.transform().Find("Rider")->localPosition().x, 0.1f)
        << "the rider hangs off to the inside";
}

}  // namespace

namespace {

TEST(BikeModel, TheBikeCarriesItsPaintAndItsDressingWiredToItsParts) {
    testing_support::TestWorld world;
    game::RegisterLooksMaterials();
    engine::GameObject& made = game::BuildBike(game::SampleLiveries()[0], "Bike", true);
    engine::GameObject& bike = engine::Instantiate(made);
    for (const char* part : {"Body", "Fork"}) {
        const auto* paint =
            bike.transform().Find(part)->gameObject().GetComponent<VOXA::MeshColorizer>();
        // Stops here if the component is missing, since the next lines read through the pointer.
        ASSERT_NE(paint, nullptr) << part;
        EXPECT_EQ(paint->property, "_SecondaryColor");
        EXPECT_EQ(paint->colorIndex, 0);
    }
    // The copy's dressing points at the copy's own parts.
    auto* dressing = bike.GetComponent<Core::VehicleCustomizeController>();
    ASSERT_NE(dressing, nullptr);
    // Looks the renderer up on the copy. The comparisons below are by address, so a reference
    // still pointing at the template's renderer would fail.
    const auto rendererOf = [&](const char* part) -> const engine::Renderer* {
        return bike.transform().Find(part)->gameObject().GetComponent<engine::MeshRenderer>();
    };
    EXPECT_EQ(dressing->bodyRenderer.get(), rendererOf("Body"));
    EXPECT_EQ(dressing->frontForkRenderer.get(), rendererOf("Fork"));
    EXPECT_EQ(dressing->riderHelmetRenderer.get(), rendererOf("Rider/Torso/Helmet"));
    EXPECT_EQ(dressing->riderSuitRenderer.get(), rendererOf("Rider/Torso"));

    // The sheets' materials fit the bike's slots.
    const auto skin = engine::Resources::Load<engine::Material>("Materials/Bikes/Bike_2_Skin_3");
    const auto suit = engine::Resources::Load<engine::Material>("Materials/Rider/Suit_5");
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(suit, nullptr);
    // Puts the loaded materials into the slots named by the controller's constants. Reading them
    // back through MaterialOf shows that these slots are the ones the renderers report as their
    // shared material.
    Core::VehicleCustomizeController::ReplaceMaterial(
        dressing->bodyRenderer.get(), Core::VehicleCustomizeController::kBikeSkinSlot, skin);
    Core::VehicleCustomizeController::ReplaceMaterial(
        dressing->riderSuitRenderer.get(), Core::VehicleCustomizeController::kRiderSkinSlot, suit);
    EXPECT_EQ(MaterialOf(bike, "Body"), skin.get());
    EXPECT_EQ(MaterialOf(bike, "Rider/Torso"), suit.get());
    // The replacement above reached just the torso, the renderer that the dressing knows as the
    // suit. This call brings the arms and legs to the same material.
    game::MatchRiderSuit(bike);
    for (const char* limb : {"Rider/ArmL", "Rider/ArmR", "Rider/LegL", "Rider/LegR"}) {
        EXPECT_EQ(MaterialOf(bike, limb), suit.get()) << limb;
    }
    // Resources is reached through static calls and not through world, so it is emptied here to
    // keep loaded materials from carrying over into later tests.
    engine::Resources::Clear();
}

}  // namespace
