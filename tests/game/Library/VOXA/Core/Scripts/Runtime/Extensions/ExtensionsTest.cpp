// The kit's small extension operations: strings, floats, curves, poses, bodies and random pairs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/AnimationCurveExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/FloatExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/LayerMaskExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/SceneObjectExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/StringExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/VectorExtensions.h"
#include "support/TestBody.h"
#include "support/TestWorld.h"

namespace {

using namespace VOXA::Extensions;  // NOLINT: test file

TEST(StringExtensions, RichTextTags) {
    // Each channel is scaled to 0..255 and written as two upper-case hex digits, with alpha last.
    // 0.5 gives 127.5, which rounds up to 128, or 80 in hex; cutting it off would give 7F.
    EXPECT_EQ(StringExtensions::AddColorTags("Go", engine::Color(1.0f, 0.5f, 0.0f, 1.0f)),
              "<color=#FF8000FF>Go</color>");
    // Sizes are printed without trailing zeros. Zero is still a size and gets its tag, while a
    // negative size returns the text unchanged.
    EXPECT_EQ(StringExtensions::AddSizeTags("st", 0.5f), "<size=0.5>st</size>");
    EXPECT_EQ(StringExtensions::AddSizeTags("st", 24.0f), "<size=24>st</size>");
    EXPECT_EQ(StringExtensions::AddSizeTags("st", 0.0f), "<size=0>st</size>");
    EXPECT_EQ(StringExtensions::AddSizeTags("st", -1.0f), "st");
}

TEST(FloatExtensions, IsBetweenExcludesBothBounds) {
    EXPECT_TRUE(FloatExtensions::IsBetween(0.5f, 0.0f, 1.0f));
    EXPECT_FALSE(FloatExtensions::IsBetween(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(FloatExtensions::IsBetween(1.0f, 0.0f, 1.0f));
}

TEST(AnimationCurveExtensions, MakeLinearAndExtremes) {
    engine::AnimationCurve curve{engine::Keyframe{0.0f, 0.0f, 5.0f, 5.0f},
                                 engine::Keyframe{2.0f, 4.0f, 5.0f, 5.0f},
                                 engine::Keyframe{4.0f, -2.0f, 5.0f, 5.0f}};
    // The tangents of 5 are all overwritten. Inner ones become the slope to the neighbouring key:
    // (4 - 0) / (2 - 0) = 2, then (-2 - 4) / (4 - 2) = -3. The outer side of the first and last
    // key has no neighbour and becomes 0.
    AnimationCurveExtensions::MakeLinear(curve);
    EXPECT_EQ(curve[0].inTangent, 0.0f);
    EXPECT_EQ(curve[0].outTangent, 2.0f);
    EXPECT_EQ(curve[1].inTangent, 2.0f);
    EXPECT_EQ(curve[1].outTangent, -3.0f);
    EXPECT_EQ(curve[2].inTangent, -3.0f);
    EXPECT_EQ(curve[2].outTangent, 0.0f);
    // With a tangent of 2 at both ends the first segment is a straight line, so halfway in time is
    // halfway in value.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(AnimationCurveExtensions::GetMaxTime(curve), 4.0f);
    EXPECT_EQ(AnimationCurveExtensions::GetMaxValue(curve), 4.0f);
    // Both maxima have a floor of 0: a single key at time -3 with value -1 reports 0 for each.
    const engine::AnimationCurve negative{engine::Keyframe{-3.0f, -1.0f, 0.0f, 0.0f}};
    EXPECT_EQ(AnimationCurveExtensions::GetMaxTime(negative), 0.0f);
    EXPECT_EQ(AnimationCurveExtensions::GetMaxValue(negative), 0.0f);
}

TEST(SceneObjectExtensions, PosesAndChildren) {
    testing_support::TestWorld world;
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    engine::Transform& transform = bike.transform();
    // The rolls sit on both sides of each limit. 80 and 280 degrees still count as upright, 81 and
    // 279 do not, and -30 is the same pose as 330.
    struct RollCase {
        float roll;
        bool upsideDown;
    } const rolls[] = {{0.0f, false},  {80.0f, false},  {81.0f, true},  {180.0f, true},
                       {279.0f, true}, {280.0f, false}, {-30.0f, false}};
    for (const RollCase& c : rolls) {
        transform.SetLocalEulerAngles({0.0f, 0.0f, c.roll});
        EXPECT_EQ(SceneObjectExtensions::IsUpsideDown(transform), c.upsideDown) << c.roll;
    }
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Unrotated, the transform faces +z. A target straight ahead gives a product of 1, above 0.9;
    // one to the side gives 0, not above 0.1.
    EXPECT_TRUE(SceneObjectExtensions::IsFacingTowards(transform, {0.0f, 0.0f, 10.0f}, 0.9f));
    EXPECT_FALSE(SceneObjectExtensions::IsFacingTowards(transform, {10.0f, 0.0f, 0.0f}, 0.1f));
    // At the same point the direction is zero and the product 0: above -0.5, not above 0.
    EXPECT_TRUE(SceneObjectExtensions::IsFacingTowards(transform, {0.0f, 0.0f, 0.0f}, -0.5f));
    EXPECT_FALSE(SceneObjectExtensions::IsFacingTowards(transform, {0.0f, 0.0f, 0.0f}, 0.0f));

    for (const char* name : {"Wheel", "Seat"}) {
        engine::GameObject::Create(name).transform().SetParent(&transform);
    }
    SceneObjectExtensions::DestroyAllChildren(bike);
    // The child count is read only after a step, so the children may go at the end of the frame
    // and need not vanish inside the call.
    world.Step();
    EXPECT_EQ(transform.childCount(), 0);

    SceneObjectExtensions::SetActiveSafe(bike, false);
    EXPECT_FALSE(bike.activeSelf());
}

TEST(SceneObjectExtensions, LayersOfCollidersAndChildren) {
    testing_support::TestWorld world;
    using engine::GameObject;
    GameObject& bike = GameObject::Create("Bike");
    // Body, Sensor and Parked hang below the bike, and Seat below Body. The bike and the seat
    // carry no collider, the sensor's collider is a trigger, and Parked is inactive.
    GameObject& body = GameObject::CreateChild(bike, "Body");
    body.AddComponent<engine::BoxCollider>();
    GameObject& sensor = GameObject::CreateChild(bike, "Sensor");
    sensor.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    GameObject& parked = GameObject::CreateChild(bike, "Parked");
    parked.AddComponent<engine::BoxCollider>();
    parked.SetActive(false);
    GameObject& seat = GameObject::CreateChild(body, "Seat");
    // Reads the layers afresh on each call, in the order bike, body, sensor, parked, seat; the
    // expected lists below follow it.
    const auto layers = [&] {
        return std::vector<int>{bike.layer(), body.layer(), sensor.layer(), parked.layer(),
                                seat.layer()};
    };

    SceneObjectExtensions::SetColliderLayer(bike, 8, true);
    EXPECT_EQ(layers(), (std::vector<int>{0, 8, 0, 0, 0})) << "triggers and inactive kept";
    // With false the trigger moves too, while the inactive object is still passed over.
    SceneObjectExtensions::SetColliderLayer(bike, 9, false);
    EXPECT_EQ(layers(), (std::vector<int>{0, 9, 9, 0, 0}));
    // With true, objects that carry a collider keep their layer. The seat still moves to 5
    // although its parent, the body, is spared.
    SceneObjectExtensions::SetChildLayers(bike, 5, true);
    EXPECT_EQ(layers(), (std::vector<int>{5, 9, 9, 0, 5})) << "objects with colliders kept";
    // With false the whole tree moves, the root and the inactive object included.
    SceneObjectExtensions::SetChildLayers(bike, 4, false);
    EXPECT_EQ(layers(), (std::vector<int>{4, 4, 4, 4, 4}));
    // 32 and -1 lie just past either end of the valid range; both calls have to leave the tree at
    // 4.
    SceneObjectExtensions::SetChildLayers(bike, 32, false);
    SceneObjectExtensions::SetColliderLayer(bike, -1, false);
    EXPECT_EQ(layers(), (std::vector<int>{4, 4, 4, 4, 4})) << "a layer outside 0..31 is refused";
    EXPECT_TRUE(world.Logged("A layer must be within 0..31; nothing was moved to layer 32."));
}

TEST(BodyExtensions, SpeedsAndTravelDirection) {
    testing_support::TestWorld world;
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    auto& body = bike.AddComponent<testing_support::TestBody>();
    body.SetVelocity({0.0f, 0.0f, 10.0f});
    EXPECT_FLOAT_EQ(BodyExtensions::SpeedInMPS(body), 10.0f);
    // 10 m/s times 3.6 is 36 km/h, and times 2.237 is 22.37 mph.
    EXPECT_FLOAT_EQ(BodyExtensions::SpeedInKPH(body), 36.0f);
    EXPECT_FLOAT_EQ(BodyExtensions::SpeedInMPH(body), 22.37f);
    EXPECT_EQ(BodyExtensions::TravelDirection(body), 1);
    // Direction is judged against the way the body faces: 1 forwards, -1 backwards, and 0 for
    // purely sideways motion.
    body.SetVelocity({0.0f, 0.0f, -1.0f});
    EXPECT_EQ(BodyExtensions::TravelDirection(body), -1);
    body.SetVelocity({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(BodyExtensions::TravelDirection(body), 0);

    bike.transform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    // 22.37 mph is 10 m/s, laid along the new facing, +x. The earlier 3 m/s on that axis is
    // replaced; adding to it would give 13.
    BodyExtensions::SetSpeed(body, 22.37f, VOXA::SpeedUnit::MPH);
    EXPECT_NEAR(body.velocity().x, 10.0f, 1e-4f);
    body.SetAngularVelocity({1.0f, 2.0f, 3.0f});
    // Clears spin as well as linear velocity. The null call below has to return without effect.
    BodyExtensions::ResetVelocity(&body);
    EXPECT_EQ(body.velocity(), engine::Vector3{});
    EXPECT_EQ(body.angularVelocity(), engine::Vector3{});
    BodyExtensions::ResetVelocity(nullptr);
}

TEST(LayerMaskExtensions, ContainsTheObjectsLayerBit) {
    testing_support::TestWorld world;
    engine::GameObject& bike = engine::GameObject::Create("Bike");
    bike.SetLayer(8);
    // The mask has one bit per layer: layer 8 is bit 8, value 256, so a mask holding only bit 9
    // does not contain it.
    EXPECT_TRUE(LayerMaskExtensions::Contains(1u << 8, bike));
    EXPECT_FALSE(LayerMaskExtensions::Contains(1u << 9, bike));
    EXPECT_TRUE(LayerMaskExtensions::Contains(VOXA::kEveryLayer, bike));
    EXPECT_FALSE(LayerMaskExtensions::Contains(0, bike));
}

TEST(VectorExtensions, RandomValuesFromPairs) {
    // A fixed seed makes the 200 draws the same on each run, so a failure can be repeated.
    engine::Random random(7);
    for (int i = 0; i < 200; ++i) {
        const float f = VectorExtensions::GetRandomValue(engine::Vector2{2.0f, 3.0f}, random);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        // The integer pair excludes its upper end: 2 and 4 yield 2 or 3, returned as a float. The
        // float pair above is allowed to reach 3.
        const float whole = VectorExtensions::GetRandomValue(2, 4, random);
        EXPECT_TRUE(whole == 2.0f || whole == 3.0f) << whole;
    }
}

}  // namespace
