// A bike's effects: ground particles at the wheels, skid trails from a pool while a wheel slips
// (released in place for the trail's time, and all of them on a reset), exhaust puffs under
// load, backfire and nitrous flames, engine-damage smoke by health, and impact effects by band.
#include "game/Library/Torvel/Scripts/Effects/CarVFX.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

// With no looping, no play on awake and a zero emission rate, the system produces nothing by
// itself, so a particle count shows just what CarVFX emitted. The 2 s lifetime outlasts the short
// runs in which the tests compare counts.
engine::ParticleSystem& Particles(const char* name) {
    auto& system = engine::GameObject::Create(name).AddComponent<engine::ParticleSystem>();
    system.main.playOnAwake = false;
    system.main.loop = false;
    system.main.startLifetime = 2.0f;
    system.emission.rateOverTime = 0.0f;
    return system;
}

// Puts a CarVFX under the rig's bike with one system for each kind of effect, then runs a step so
// that it has started before a test body begins.
class CarVFXTest : public ::testing::Test {
protected:
    CarVFXTest() {
        engine::GameObject& effects = engine::GameObject::Create("Effects");
        // Parented before CarVFX is added, so the component is already below its bike when it
        // starts.
        effects.transform().SetParent(&rig.bike->transform(), false);
        fx = &effects.AddComponent<Mek::CarVFX>();
        fx->ExhaustParticles.emplace_back(&Particles("Exhaust"));
        fx->BackFireParticles.emplace_back(&Particles("Backfire"));
        fx->BoostParticles.emplace_back(&Particles("Nitrous"));
        fx->EngineHealth75Particles = Particles("Smoke75");
        fx->EngineHealth50Particles = Particles("Smoke50");
        fx->EngineHealth25Particles = Particles("Smoke25");
        fx->DefaultCollisionParticles = Particles("Sparks");
        dust = &Particles("Dust");
        // Idle and slip share one system, so the dust count is the same whether a wheel rolls or
        // slips.
        fx->GroundParticles[Mek::Wheel::DefaultGroundConfig().IdleParticles] = dust;
        fx->GroundParticles[Mek::Wheel::DefaultGroundConfig().SlipParticles] = dust;
        auto& trail = engine::GameObject::Create("Skid").AddComponent<engine::TrailRenderer>();
        // Half a second is 25 steps, which decides how long a released trail stays visible below.
        trail.SetTime(0.5f);
        fx->TrailRef = trail;
        rig.Step();
    }
    int Count(const engine::Ref<engine::ParticleSystem>& system) const {
        return system->particleCount();
    }

    // Built before the fixture's constructor body runs, which needs the world to create its
    // objects in.
    BikeRig rig;
    Mek::CarVFX* fx = nullptr;
    engine::ParticleSystem* dust = nullptr;
};

TEST_F(CarVFXTest, TheEffectsLiveUnderTheSharedHolder) {
    ASSERT_TRUE(fx->ParentForEffects);
    EXPECT_EQ(fx->ParentForEffects->gameObject().name(),
              "Effects for " + rig.bike->gameObject().name());
    EXPECT_EQ(fx->ParentForEffects->parent()->gameObject().name(), "Effects Holder");
    // The referenced trail is only a template, so it is switched off and never drawn itself.
    EXPECT_FALSE(fx->TrailRef->gameObject().activeSelf());
    // Each of the two wheels has an entry from the start, even while it has no trail.
    EXPECT_EQ(fx->ActiveTrails.size(), 2u);
}

TEST_F(CarVFXTest, ExhaustPuffsUnderLoadAndNitrousWhileBoosting) {
    rig.driver->throttle = 1.0f;
    rig.Step(10);
    EXPECT_GT(Count(fx->ExhaustParticles[0]), 0);
    EXPECT_EQ(Count(fx->BoostParticles[0]), 0);
    // A probability of 1 takes chance out of it, so exactly one backfire particle is expected.
    rig.bike->PlayBackfireWithProbability(1.0f);
    EXPECT_EQ(Count(fx->BackFireParticles[0]), 1);
}

TEST_F(CarVFXTest, GroundParticlesComeFromEveryLiveWheelEachFrame) {
    const int start = dust->particleCount();
    rig.Step(5);
    // One particle per wheel and frame: 2 * 5 = 10.
    EXPECT_EQ(dust->particleCount(), start + 10);  // two wheels, five frames
    rig.bike->FrontWheel()->Kill();
    // Counted again after the kill, so that the next difference covers a single frame with one
    // wheel left.
    const int before = dust->particleCount();
    rig.Step(1);
    EXPECT_EQ(dust->particleCount(), before + 1);
}

TEST_F(CarVFXTest, SlippingWheelsDrawPooledTrailsThatStayThenReturn) {
    // Slip, spin and throttle are all forced on the scripted rear wheel so that it reports forward
    // slip, which is what calls for a trail.
    rig.rear->hit.forwardSlip = 10.0f;
    rig.rear->spin = 3000.0f;
    rig.driver->throttle = 1.0f;
    rig.Step(3);
    ASSERT_TRUE(rig.bike->RearWheel()->HasForwardSlip());
    engine::TrailRenderer* trail = fx->ActiveTrails[rig.bike->RearWheel()].get();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->gameObject().activeSelf());
    EXPECT_EQ(trail->transform().parent(), &rig.bike->RearWheel()->transform());
    rig.rear->grounded = false;  // off the ground: the trail is let go where it was drawn
    rig.Step(2);
    EXPECT_EQ(fx->ActiveTrails[rig.bike->RearWheel()].get(), nullptr);
    // Moving the trail from the wheel to the holder keeps the mark where it was drawn instead of
    // following the bike.
    EXPECT_EQ(trail->transform().parent(), fx->ParentForEffects.get());
    // Thirty steps are 0.6 s, longer than the trail's 0.5 s, so it has faded and gone back to the
    // pool.
    rig.Step(30);
    EXPECT_FALSE(trail->gameObject().activeSelf());
    ASSERT_EQ(fx->FreeTrails.size(), 1u);
    // The slip set above still applies, so touching the ground is enough to need a trail again,
    // and the pool must supply the same object.
    rig.rear->grounded = true;
    rig.Step(2);
    EXPECT_EQ(fx->ActiveTrails[rig.bike->RearWheel()].get(), trail);  // taken from the pool
    rig.bike->ResetVehicle();
    // Checked without a step: a reset lets go of the trails at once.
    EXPECT_EQ(fx->ActiveTrails[rig.bike->RearWheel()].get(), nullptr);
}

TEST_F(CarVFXTest, EngineSmokeGrowsAsTheEngineLosesHealth) {
    engine::GameObject& part = engine::GameObject::Create("Engine");
    part.transform().SetParent(&rig.bike->transform(), false);
    auto& engineDamage = part.AddComponent<Mek::DamageableObject>();
    rig.bike->EngineDamageableObject = engineDamage;
    // The fixture's effects started before the bike had an engine part, so they are replaced by
    // new ones that find it on starting. The pointer fx must not be used after this.
    engine::Destroy(fx->gameObject());
    rig.Step();
    engine::GameObject& effects = engine::GameObject::Create("Effects2");
    effects.transform().SetParent(&rig.bike->transform(), false);
    auto& fresh = effects.AddComponent<Mek::CarVFX>();
    fresh.EngineHealth75Particles = Particles("S75");
    fresh.EngineHealth50Particles = Particles("S50");
    fresh.EngineHealth25Particles = Particles("S25");
    rig.Step();
    struct Case {
        float health;
        bool s75, s50, s25;
    };
    // Health only goes down from case to case, since each one adds damage to the same engine.
    // Below 50 the second smoke replaces the first, while the third joins the second: at 20 both
    // are on.
    for (const Case c : {Case{60.0f, true, false, false}, Case{40.0f, false, true, false},
                         Case{20.0f, false, true, true}}) {
        // SetDamage takes an amount, not a target, so the difference is passed: going from 60 to
        // 40 deals 20.
        engineDamage.SetDamage(engineDamage.Health - c.health);
        EXPECT_EQ(fresh.EngineHealth75Particles->gameObject().activeSelf(), c.s75) << c.health;
        EXPECT_EQ(fresh.EngineHealth50Particles->gameObject().activeSelf(), c.s50) << c.health;
        EXPECT_EQ(fresh.EngineHealth25Particles->gameObject().activeSelf(), c.s25) << c.health;
    }
}

TEST_F(CarVFXTest, ImpactEffectsByLayerAndBand) {
    auto& heavy = Particles("Debris");
    // The mask 1 << 3 admits layer 3 only, and the band starts at 10 with no practical upper end.
    // Layer 3 at 12 matches; at 5 it is below the band, and layer 2 is not in the mask, so both of
    // those fall back to the default sparks.
    fx->CollisionParticlesList.push_back({heavy, 1 << 3, 10.0f, 1e30f});
    EXPECT_EQ(fx->GetParticlesForCollision(3, 12.0f), &heavy);
    EXPECT_EQ(fx->GetParticlesForCollision(3, 5.0f), fx->DefaultCollisionParticles.get());
    EXPECT_EQ(fx->GetParticlesForCollision(2, 12.0f), fx->DefaultCollisionParticles.get());
}

}  // namespace
}  // namespace torvel_test
