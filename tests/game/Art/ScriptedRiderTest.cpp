// Scripted riders on the sample circuit, and the showcase scene built from them.
#include "game/Art/ScriptedRider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "game/Art/BikeModel.h"
#include "game/Art/SampleCircuit.h"
#include "game/Art/ShowcaseRace.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Both callers create their TestWorld first, since the bike is built into it. The returned
// reference is to a component on that bike, so it is good only while the world lives. By default
// the rider sets off after one second.
game::ScriptedRider& Rider(float startDistance, float lateral, float startTime = 1.0f) {
    engine::GameObject& bike = game::BuildBike(game::SampleLiveries()[0], "Bike");
    auto& rider = bike.AddComponent<game::ScriptedRider>();
    game::ScriptedRider::Settings settings;
    settings.startTime = startTime;
    settings.lateral = lateral;
    rider.Configure(game::SampleCircuitLine(), startDistance, settings);
    return rider;
}

TEST(ScriptedRider, WaitsOnTheGridThenRidesOn) {
    testing_support::TestWorld world;
    game::ScriptedRider& rider = Rider(-10.0f, 2.0f);
    const auto line = game::SampleCircuitLine();
    const Vector3 grid = rider.transform().position();
    // The gap to the centre line equals the lateral offset of 2, so the rider stands level with
    // the sample at -10 and is only shifted sideways.
    EXPECT_NEAR(engine::Vec3::Distance(grid, line->SampleAt(-10.0f).position), 2.0f, 1e-3f);
    world.Step(50);
    EXPECT_FALSE(rider.started());
    // Fifty frames are about 0.83 seconds, short of the start time of 1. The comparison is exact,
    // because a waiting rider must not creep at all.
    EXPECT_EQ(rider.transform().position(), grid);
    world.Step(300);
    EXPECT_TRUE(rider.started());
    EXPECT_GT(rider.travelled(), 50.0f);
    EXPECT_GT(rider.speed(), 10.0f);
}

TEST(ScriptedRider, StaysOnTheRoadAndLeansNoFurtherThanTheBendsAsk) {
    testing_support::TestWorld world;
    game::ScriptedRider& rider = Rider(0.0f, 0.0f, 0.0f);
    const auto line = game::SampleCircuitLine();
    float largestLean = 0.0f;
    // One minute at 60 frames a second, with the limits checked on every frame, so a brief
    // excursion off the road cannot slip through.
    for (int i = 0; i < 60 * 60; ++i) {
        world.Step();
        const auto here = line->SampleAt(rider.distance());
        EXPECT_LE(std::abs(rider.lateral()), here.width * 0.5f) << "frame " << i;
        largestLean = std::max(largestLean, std::abs(rider.lean()));
        EXPECT_LE(rider.speed(), rider.settings().topSpeed + 1e-3f);
    }
    EXPECT_GE(rider.lap(), 1) << "a lap of the sample circuit takes well under a minute";
    // The lower bound shows that the rider really leans into bends; without it a rider who stayed
    // upright would pass the upper one.
    EXPECT_GT(largestLean, 20.0f);
    EXPECT_LE(largestLean, 55.0f);
}

TEST(ScriptedRider, TheSameRunGoesTheSameWay) {
    // Each run makes its own world, and the positions are copied out before that world is
    // destroyed, so the two results share no scene state.
    auto run = [] {
        testing_support::TestWorld world;
        game::ShowcaseRace& race = game::ShowcaseRace::Build({});
        world.Step(900);
        std::vector<Vector3> where;
        for (int i = 0; i < race.bikeCount(); ++i) {
            where.push_back(race.rider(i)->transform().position());
        }
        return where;
    };
    EXPECT_EQ(run(), run());
}

TEST(ShowcaseRace, BuildsTheGridAndFollowsTheLastBike) {
    testing_support::TestWorld world;
    auto& render = world.engine().GetOrAddSystem<engine::RenderSystem>();
    game::ShowcaseRace& race = game::ShowcaseRace::Build({});
    ASSERT_EQ(race.bikeCount(), 8);
    EXPECT_EQ(race.followed(), 7);
    ASSERT_NE(race.camera(), nullptr);
    EXPECT_EQ(engine::Camera::main(), race.camera());
    world.Step(10);
    EXPECT_GT(render.lastFrameStats().visibleRenderers, 30)
        << "the field ahead, the road and the scenery";
    // The lower bound catches an empty view, this upper one a scene whose draws are no longer kept
    // few.
    EXPECT_LT(render.lastFrameStats().drawCalls, 300);
    // With eight bikes, 8 wraps to 0 and -1 to 7. The negative case needs care, since the
    // remainder of -1 by 8 is -1 in C++.
    race.Follow(8);
    EXPECT_EQ(race.followed(), 0) << "following wraps round";
    race.Follow(-1);
    EXPECT_EQ(race.followed(), 7);
}

}  // namespace
