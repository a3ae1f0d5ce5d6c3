// Particle systems: emission, lifetime, stopping and replays from the seed.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/RenderWorld.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;

// Gives each test a fresh world, made before Add puts objects into it. The step counts below take
// 60 steps to the second.
class Particles : public ::testing::Test {
protected:
    // With the default rate of 0 nothing appears by itself, so tests that call Emit know the exact
    // count. The one-second lifetime makes the expected numbers easy to work out.
    ParticleSystem& Add(float rate = 0.0f) {
        engine::GameObject& object = engine::GameObject::Create("Smoke");
        auto& particles = object.AddComponent<ParticleSystem>();
        particles.emission.rateOverTime = rate;
        particles.main.startLifetime = 1.0f;
        return particles;
    }
    test::RenderWorld w_;
};

TEST_F(Particles, PlaysOnAwakeAndEmitsAtItsRate) {
    ParticleSystem& smoke = Add(30.0f);
    w_.Step(30);  // half a second
    EXPECT_TRUE(smoke.isPlaying());
    // 30 per second for half a second is 15. The margin of 1 allows for a particle born or dying
    // right at a step's edge.
    EXPECT_NEAR(smoke.particleCount(), 15, 1);
    w_.Step(90);  // lifetime 1 s: the count settles at rate x lifetime
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
}

TEST_F(Particles, EmitAddsOneAtATimeUpToTheLimit) {
    ParticleSystem& sparks = Add();
    sparks.main.maxParticles = 5;
    ParticleSystem::EmitParams params;
    params.position = Vector3{1, 2, 3};
    params.velocity = Vector3{0, 0, 0};
    params.startSize = 0.25f;
    params.startColor = engine::Color::red;
    params.startLifetime = 0.5f;
    sparks.Emit(params, 3);
    ASSERT_EQ(sparks.particleCount(), 3);
    // Read before any step has moved the particles, so the position is exactly the one passed in.
    EXPECT_EQ(sparks.particles()[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(sparks.particles()[0].startColor, engine::Color::red);
    // Ten are asked for but three of the five places are taken, so two are added. These use the
    // system's own lifetime of one second.
    sparks.Emit(10);
    EXPECT_EQ(sparks.particleCount(), 5);
    // 40 steps are about 0.67 s: past the 0.5 s of the first three, short of the 1 s of the other
    // two.
    w_.Step(40);
    EXPECT_EQ(sparks.particleCount(), 2) << "the three short-lived ones are gone";
}

TEST_F(Particles, StopLetsParticlesRunOutOrClearsThem) {
    ParticleSystem& smoke = Add(60.0f);
    w_.Step(30);
    // Half a second at 60 per second gives about 30 particles, aged from 0 to 0.5 s.
    const int live = smoke.particleCount();
    ASSERT_GT(live, 0);
    smoke.Stop();
    EXPECT_FALSE(smoke.isEmitting());
    // At step 70 those born in about the first 10 steps are over a second old, so some are gone
    // and some remain.
    w_.Step(40);  // the first-born pass their one second
    EXPECT_GT(smoke.particleCount(), 0);
    EXPECT_LT(smoke.particleCount(), live);
    // Step 100 is 1.67 s, and even the last-born, from step 30, ended at about 1.5 s. The system
    // counts as playing until that last particle is gone.
    w_.Step(30);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_TRUE(smoke.isStopped());

    smoke.Play();
    w_.Step(10);
    ASSERT_GT(smoke.particleCount(), 0);
    // Clearing takes effect in the call itself, with no step in between.
    smoke.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_TRUE(smoke.isStopped());
}

TEST_F(Particles, PausedParticlesStandStill) {
    ParticleSystem& smoke = Add(60.0f);
    w_.Step(10);
    smoke.Pause();
    const int count = smoke.particleCount();
    const Vector3 where = smoke.particles()[0].position;
    // Unpaused, these steps would add about ten particles at this rate, so an equal count shows
    // that emission is held too.
    w_.Step(10);
    EXPECT_EQ(smoke.particleCount(), count);
    EXPECT_EQ(smoke.particles()[0].position, where);
    EXPECT_TRUE(smoke.isPaused());
}

TEST_F(Particles, EmissionOverDistanceFollowsTheObject) {
    ParticleSystem& dust = Add();
    dust.emission.rateOverDistance = 2.0f;  // per metre
    // One step before the first move, so the distance is counted from where the object starts.
    w_.Step();
    for (int i = 0; i < 10; ++i) {
        dust.transform().Translate({0, 0, 1}, engine::Space::World);
        w_.Step();
    }
    // Ten moves of one metre at 2 per metre make 20. The 11 steps are far shorter than the
    // lifetime, so none has died yet.
    EXPECT_NEAR(dust.particleCount(), 20, 1);
}

TEST_F(Particles, GravityPullsWorldParticlesDown) {
    ParticleSystem& drops = Add();
    drops.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    drops.main.gravityModifier = 1.0f;
    // The drop must outlive the 60 steps, or there would be no particle left to read.
    drops.main.startLifetime = 5.0f;
    ParticleSystem::EmitParams still;
    still.velocity = Vector3{0.0f};
    still.position = Vector3{0, 10, 0};
    drops.Emit(still, 1);
    w_.Step(60);
    // One second of fall from rest is 0.5 * 9.81 = 4.905 m, so y ends near 5.1. Moving in 60 steps
    // instead of continuously shifts this by roughly 0.08, which the margin covers.
    EXPECT_NEAR(drops.particles()[0].position.y, 10.0f - 0.5f * 9.81f, 0.2f);
}

TEST_F(Particles, TheSameSeedReplaysTheSameParticles) {
    ParticleSystem& a = Add();
    ParticleSystem& b = Add();
    // The seeds are set before anything is emitted, because the particles draw their random values
    // from then on.
    a.SetRandomSeed(42);
    b.SetRandomSeed(42);
    a.Emit(20);
    b.Emit(20);
    w_.Step(15);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i) {
        // Compared exactly: the same seed and the same steps repeat the same arithmetic, so no
        // margin is needed.
        EXPECT_EQ(a.particles()[static_cast<std::size_t>(i)].position,
                  b.particles()[static_cast<std::size_t>(i)].position);
    }
}

TEST_F(Particles, LiveParticlesDrawAsOneBatchFacingTheCamera) {
    w_.AddCamera({0, 0, -10});
    ParticleSystem& smoke = Add();
    smoke.Emit(4);
    w_.Frame();
    // Four particles make one draw, not four, and without a material of their own they use the
    // default one.
    ASSERT_EQ(w_.LastView().transparent.size(), 1u);
    EXPECT_EQ(w_.LastView().transparent[0].material, "Default-Particle");
    EXPECT_TRUE(smoke.isVisible());
    // The rate is 0, so nothing refills the system and the next frame has no batch for it.
    smoke.Clear();
    w_.Frame();
    EXPECT_TRUE(w_.LastView().transparent.empty());
}

}  // namespace
