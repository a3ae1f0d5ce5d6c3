// The effects every bike is built with: the grounds' particles, impact bursts, exhaust, backfire
// and nitrous systems and the skid-trail template under the bike's "Effects", wired into its
// CarVFX; and a bike copied from a template emits from its own systems, not the template's.
#include "game/Library/Torvel/Scripts/Effects/VehicleEffectsSetup.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Effects/CarVFX.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

// A null part counts as not under the root, so a reference that was left unset fails the
// expectation instead of crashing on transform().
bool Under(const engine::Component* part, const engine::GameObject& root) {
    return part != nullptr && part->transform().IsChildOf(root.transform());
}

// Every system and template the effects refer to, in one list.
std::vector<const engine::Component*> PartsOf(const Mek::CarVFX& fx) {
    // Unset references stay in the list as null on purpose: the callers pass each entry to Under,
    // which reports a missing system as a failure.
    std::vector<const engine::Component*> parts{fx.DefaultCollisionParticles.get(),
                                                fx.TrailRef.get()};
    for (const auto& entry : fx.CollisionParticlesList) {
        parts.push_back(entry.Particles.get());
    }
    for (const auto& [name, system] : fx.GroundParticles) {
        parts.push_back(system.get());
    }
    // The three lists share one type, so the loop goes over pointers to them and copies no list.
    for (const auto* list : {&fx.ExhaustParticles, &fx.BackFireParticles, &fx.BoostParticles}) {
        for (const auto& system : *list) {
            parts.push_back(system.get());
        }
    }
    return parts;
}

TEST(VehicleEffectsSetupTest, EveryBikeEmitsFromItsOwnEffects) {
    BikeRig rig;
    // One step runs before the effects are looked up, so the checks see a bike that has already
    // been through a frame.
    rig.Step();
    auto* fx = rig.bike->GetComponentInChildren<Mek::CarVFX>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->enabled());
    EXPECT_EQ(fx->Car.get(), rig.bike);
    for (const char* ground : {"TyreSmoke", "Dust", "Sand", "Gravel"}) {
        // An assertion, not an expectation, so a missing ground ends the test here with its name.
        ASSERT_TRUE(fx->GroundParticles.count(ground)) << ground;
    }
    for (const engine::Component* part : PartsOf(*fx)) {
        EXPECT_TRUE(Under(part, rig.bike->gameObject()));
    }
    EXPECT_EQ(fx->ExhaustParticles.size(), 1u);
    EXPECT_EQ(fx->BackFireParticles.size(), 1u);
    EXPECT_EQ(fx->BoostParticles.size(), 1u);
    // The trail reference is only a template, so its object stays inactive; the trail a slipping
    // wheel draws is a separate, active object.
    EXPECT_FALSE(fx->TrailRef->gameObject().activeSelf());
    // The systems run with no emission of their own: what CarVFX emits moves and fades.
    engine::ParticleSystem& exhaust = *fx->ExhaustParticles[0];
    EXPECT_TRUE(exhaust.isPlaying());
    EXPECT_EQ(exhaust.particleCount(), 0);

    // Full throttle for ten steps must bring out puffs, where the idle bike above had none.
    rig.driver->throttle = 1.0f;
    rig.Step(10);
    EXPECT_GT(exhaust.particleCount(), 0);
    // The flame count is taken just before the call because the ten steps at full throttle may
    // already have left flames. A probability of 1 makes the backfire certain, so the count must
    // rise by exactly one.
    const int flames = fx->BackFireParticles[0]->particleCount();
    rig.bike->PlayBackfireWithProbability(1.0f);
    EXPECT_EQ(fx->BackFireParticles[0]->particleCount(), flames + 1);
    // With the throttle closed, 100 steps must be enough for the last puff to reach the end of its
    // life, which brings the count back to 0.
    rig.driver->throttle = 0.0f;
    rig.Step(100);
    EXPECT_EQ(exhaust.particleCount(), 0) << "the puffs fade";
}

TEST(VehicleEffectsSetupTest, ASlippingWheelDrawsASkidMarkOnTheAsphalt) {
    BikeRig rig;
    rig.Step();
    auto* fx = rig.bike->GetComponentInChildren<Mek::CarVFX>();
    // Forward slip and wheel spin are written straight into the scripted rear wheel, so the skid
    // does not depend on simulated tyre physics.
    rig.rear->hit.forwardSlip = 10.0f;
    rig.rear->spin = 3000.0f;
    rig.driver->throttle = 1.0f;
    rig.Step(5);
    // Trails are looked up by wheel. The assertion below stops the test when the rear wheel has
    // none, before the pointer is used.
    engine::TrailRenderer* trail = fx->ActiveTrails[rig.bike->RearWheel()].get();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->gameObject().activeInHierarchy());
    // The trail must share the template's own material, not hold an equal copy, so the two
    // pointers are compared.
    EXPECT_EQ(trail->sharedMaterials().front(), fx->TrailRef->sharedMaterials().front());
    EXPECT_EQ(trail->sharedMaterials().front()->shader().name(), "TyreMark");
}

class CopiedBikeTest : public ::testing::Test {
protected:
    // The order matters: the bike is built in the template, then copied, and only the copy gets a
    // driver and is stepped. The bike pointer is taken from the copy, so the tests drive the copy
    // while the template stays as it was built.
    CopiedBikeTest() {
        kit.UseCodeHub();
        Mek::BikeBuilder::Build(bikeTemplate, TestBikeSetup(), ScriptedPhysics());
        copy = &engine::Instantiate(bikeTemplate, engine::Vector3{0.0f}, engine::Quat::Identity);
        bike = copy->GetComponent<Mek::BikeController>();
        // The driver is added to the copy and set as its control source, so the template has no
        // driver of its own.
        driver = &copy->AddComponent<Driver>();
        bike->CarControl.Reset(driver);
        Step();
    }
    void Step(int frames = 1) { kit.world.Step(frames, 0.02); }

    // Members are initialised in this order, so the world and the hooks exist before the template
    // object is created. Moving bikeTemplate above kit would create it without a world.
    testing_support::KitWorld kit;
    HooksScope hooks;
    engine::GameObject& bikeTemplate = engine::GameObject::CreateTemplate("Bike");
    engine::GameObject* copy = nullptr;
    Mek::BikeController* bike = nullptr;
    Driver* driver = nullptr;
};

TEST_F(CopiedBikeTest, ACopiedBikesEffectsActOnItsOwnSystems) {
    auto* fx = copy->GetComponentInChildren<Mek::CarVFX>();
    const auto* original = bikeTemplate.GetComponentInChildren<Mek::CarVFX>(true);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(fx->Car.get(), bike);
    // A reference that still pointed into the template after copying would fail here, because
    // template parts are not children of the copy.
    for (const engine::Component* part : PartsOf(*fx)) {
        EXPECT_TRUE(Under(part, *copy));
    }
    EXPECT_EQ(fx->ParentForEffects->gameObject().name(), "Effects for " + copy->name());

    bike->PlayBackfireWithProbability(1.0f);
    // The copy was stepped with a closed throttle, so the forced backfire is its first flame. The
    // template's count must stay 0, which shows that the burst did not go to the template's
    // system.
    EXPECT_EQ(fx->BackFireParticles[0]->particleCount(), 1);
    EXPECT_EQ(original->BackFireParticles[0]->particleCount(), 0);

    // A skid trail of the copy is drawn under the copy's wheel.
    engine::GameObject& rear = bike->RearWheel()->gameObject();
    // The wheel is fetched through the copy's bike, so the slip set here belongs to the copy's
    // rear wheel and not to the template's.
    auto* wheel = rear.GetComponent<ScriptedWheel>();
    wheel->hit.forwardSlip = 10.0f;
    wheel->spin = 3000.0f;
    driver->throttle = 1.0f;
    Step(3);
    engine::TrailRenderer* trail = fx->ActiveTrails[bike->RearWheel()].get();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(Under(trail, *copy));
}

}  // namespace
}  // namespace torvel_test
