// The resource registry and the clocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "support/TestWorld.h"

namespace {

struct Tuning {
    float grip = 1.0f;
};

class ResourceRegistry : public ::testing::Test {
protected:
    // The calls on Resources are static, so registrations would outlast the test. Clearing here
    // keeps one test's "Settings/Tuning" loader from leaking into the next. A destructor body runs
    // before the members are destroyed, so the registry is emptied while the world still exists.
    ~ResourceRegistry() override { engine::Resources::Clear(); }
    testing_support::TestWorld world;
};

TEST_F(ResourceRegistry, TypedLoadIsSharedAndMissingOrMistypedGivesNone) {
    int loads = 0;
    // The loader only counts and builds. Two loads that leave the count at 1 show that it runs on
    // demand and that its result is kept.
    engine::Resources::Register<Tuning>("Settings/Tuning", [&] {
        ++loads;
        return std::make_shared<Tuning>(Tuning{0.7f});
    });
    const auto first = engine::Resources::Load<Tuning>("Settings/Tuning");
    const auto second = engine::Resources::Load<Tuning>("Settings/Tuning");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(first->grip, 0.7f);
    EXPECT_FALSE(engine::Resources::Load<Tuning>("Settings/Missing"));
    // The path exists but holds a Tuning, so asking for another type gives an empty result rather
    // than a reinterpreted object.
    EXPECT_FALSE(engine::Resources::Load<std::string>("Settings/Tuning"));
}

TEST_F(ResourceRegistry, AsyncLoadCompletesInTheNextFrame) {
    engine::Resources::Register<Tuning>("Settings/Tuning",
                                        [] { return std::make_shared<Tuning>(); });
    const auto request = engine::Resources::LoadAsync<Tuning>("Settings/Tuning");
    EXPECT_FALSE(request.isDone());
    world.Step();
    ASSERT_TRUE(request.isDone());
    EXPECT_TRUE(request.get());
}

TEST_F(ResourceRegistry, TemplatesAreBuiltOnceAndCopiedByInstantiate) {
    int builds = 0;
    // The builder receives a root that already exists and hangs its parts below it, here one
    // child.
    engine::Resources::RegisterTemplate("prefab/Cone", [&](engine::GameObject& cone) {
        ++builds;
        engine::GameObject& tip = engine::GameObject::Create("Tip");
        tip.transform().SetParent(&cone.transform());
    });
    engine::GameObject* cone = engine::Resources::LoadTemplate("prefab/Cone");
    ASSERT_NE(cone, nullptr);
    // The template takes its name from the last part of the path, so "prefab/Cone" becomes "Cone".
    EXPECT_EQ(cone->name(), "Cone");
    EXPECT_TRUE(cone->isTemplate());
    EXPECT_EQ(engine::Resources::LoadTemplate("prefab/Cone"), cone);
    EXPECT_EQ(builds, 1);
    // The copy gets the "(Clone)" suffix and brings the child along, but not the template mark.
    engine::GameObject& copy = engine::Instantiate(*cone, nullptr);
    EXPECT_EQ(copy.name(), "Cone(Clone)");
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_NE(copy.transform().Find("Tip"), nullptr);
    EXPECT_EQ(engine::Resources::LoadTemplate("prefab/None"), nullptr);
}

TEST(VirtualClock, AdvancesOnlyWhenToldAndCarriesASettableUtcNow) {
    engine::VirtualClock clock;
    EXPECT_EQ(clock.Seconds(), 0.0);
    clock.SetUtcNowMilliseconds(1'800'000'000'000LL);
    clock.SetLocalOffsetMinutes(420);
    // The 1.5 seconds also move the UTC time, by 1500 ms. The negative advance changes neither
    // reading.
    clock.Advance(1.5);
    clock.Advance(-3.0);  // time never runs backwards
    EXPECT_EQ(clock.Seconds(), 1.5);
    EXPECT_EQ(clock.UtcNowMilliseconds(), 1'800'000'001'500LL);
    EXPECT_EQ(clock.LocalOffsetMinutes(), 420);
}

}  // namespace
