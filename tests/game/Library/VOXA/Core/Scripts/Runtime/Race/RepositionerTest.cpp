// The respawner: where a racer is put back, the ghosted phase (ghost layer, blinking, the
// clearance test that leaves out the racer's own colliders and the ground), and requests it
// ignores. Physics steps of 0.02 s on the virtual clock.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/BoundingBox.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RespawnTrigger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RepositionSettings.h"
#include "game/support/RaceWorld.h"
#include "support/KitWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture writes both indices into the general settings, so the layer a test reads back shows
// which of the two states the racer is in.
constexpr int kVehicleLayer = 8;
constexpr int kGhostLayer = 10;
// Fifty steps make one second, which is how the step counts in these tests turn into times: 150
// steps are three seconds.
constexpr double kStep = 0.02;

// One racer without a race on a flat ground whose top is at y = 0.2: a kinematic body with a
// solid "Body" box, two renderers (one hidden) and a 1 x 1 x 2 m bounding box.
class RepositionerTest : public ::testing::Test {
protected:
    RepositionerTest() {
        hub.generalSettings->repositionSettings = settings;
        hub.generalSettings->vehicleLayerIndex.layerIndex = kVehicleLayer;
        hub.generalSettings->ghostLayerIndex.layerIndex = kGhostLayer;
        GameObject& ground = GameObject::Create("Ground");
        // The box is 1 m high and centred at -0.3, which puts its top at 0.2. A racer lifted to
        // 0.5 has a bounding box from 0.0 to 1.0, so it dips into the ground on purpose.
        ground.transform().SetPosition({0.0f, -0.3f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});

        // A height below the ground, a heading of 30 degrees and a roll of 90 give the respawn
        // three things to show: the lift, the kept heading and the removed roll.
        racer.transform().SetPositionAndRotation({0.0f, -0.5f, 0.0f},
                                                 engine::Quat::Euler(0.0f, 30.0f, 90.0f));
        auto& body = racer.AddComponent<engine::Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so position changes come from the
        // respawn or from the test itself.
        body.SetIsKinematic(true);
        GameObject& solid = GameObject::CreateChild(racer, "Body");
        solid.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 1.8f});
        solid.SetLayer(kVehicleLayer);
        shown = &GameObject::CreateChild(racer, "Shown").AddComponent<engine::MeshRenderer>();
        hidden = &GameObject::CreateChild(racer, "Hidden").AddComponent<engine::MeshRenderer>();
        // Switched off before the respawner is added, so blinking and restoring can be checked
        // against a mesh that must stay hidden throughout.
        hidden->SetEnabled(false);
        GameObject& bounds = GameObject::CreateChild(racer, "Bounds");
        auto& box = bounds.AddComponent<engine::BoxCollider>();
        box.SetSize({1.0f, 1.0f, 2.0f});
        // The collider is disabled and so takes no part in collisions. It is there to give the
        // bounding box its size.
        box.SetEnabled(false);
        bounds.AddComponent<VOXA::BoundingBox>();
        respawner = &racer.AddComponent<VOXA::Repositioner>();
        racer.AddComponent<VOXA::VOXAEntity>().Initialize(false);
        // Runs one frame so that the components have started. The test that counts frames up to an
        // automatic respawn includes this one.
        Step();
    }

    void Step(int frames = 1) { kit.world.Step(frames, kStep); }
    // Reads the solid child and not the root, since the child is the object that was put on the
    // vehicle layer.
    int Layer() { return racer.transform().Find("Body")->gameObject().layer(); }

    // Members are initialised in the order they are declared, so the kit must stay above the hub,
    // which is taken from it, and above the racer, which is created in its world.
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub = kit.UseCodeHub();
    std::shared_ptr<VOXA::RepositionSettings> settings =
        std::make_shared<VOXA::RepositionSettings>();
    GameObject& racer = GameObject::Create("Racer");
    engine::MeshRenderer* shown = nullptr;
    engine::MeshRenderer* hidden = nullptr;
    VOXA::Repositioner* respawner = nullptr;
};

TEST_F(RepositionerTest, WithoutARaceTheRacerIsLiftedUprightAndRidesGhostedUntilClear) {
    respawner->Reposition();
    const Vector3 at = racer.transform().position();
    // The start height of -0.5 plus an offset of 1 m gives 0.5.
    EXPECT_NEAR(at.y, 0.5f, 1e-4f) << "lifted by the offset";
    EXPECT_GT(racer.transform().up().y, 0.9999f) << "upright";
    EXPECT_NEAR(racer.transform().eulerAngles().y, 30.0f, 1e-3f) << "same heading";
    EXPECT_FALSE(respawner->CanReposition());
    EXPECT_EQ(Layer(), kGhostLayer);

    // The box overlaps the ground and the racer's own colliders: neither keeps it ghosted.
    Step(50);
    EXPECT_TRUE(respawner->IsGhosted());
    EXPECT_GT(respawner->ClearTime(), 0.9f);
    // Together with the fifty steps above this makes 160, or 3.2 seconds, just past the three
    // clear seconds needed to turn solid again.
    Step(110);
    EXPECT_FALSE(respawner->IsGhosted());
    EXPECT_TRUE(respawner->CanReposition());
    EXPECT_EQ(Layer(), kVehicleLayer);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled()) << "hidden before the respawn, hidden after";
}

// The time spent clear has to be unbroken: it stays at zero while the other vehicle overlaps the
// box, and the full wait starts only once that vehicle is gone.
TEST_F(RepositionerTest, AnotherVehicleInTheBoxKeepsTheRacerGhostedUntilItLeaves) {
    GameObject& other = GameObject::Create("Other");
    // Placed at the height the racer is lifted to and only 0.3 m and 0.5 m off its centre, so the
    // two boxes overlap from the first ghosted step.
    other.transform().SetPosition({0.3f, 0.5f, 0.5f});
    other.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.0f, 2.0f});
    other.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    other.SetLayer(kVehicleLayer);
    respawner->Reposition();
    Step(300);
    EXPECT_TRUE(respawner->IsGhosted()) << "six seconds inside another vehicle";
    EXPECT_EQ(respawner->ClearTime(), 0.0f);
    EXPECT_EQ(Layer(), kGhostLayer);

    other.GetComponent<engine::Rigidbody>()->SetPosition({20.0f, 0.5f, 0.0f});
    // 140 steps are 2.8 seconds, still short of the wait. The twenty that follow make it 3.2.
    Step(140);
    EXPECT_TRUE(respawner->IsGhosted());
    Step(20);
    EXPECT_FALSE(respawner->IsGhosted()) << "three seconds clear after it left";
    EXPECT_EQ(Layer(), kVehicleLayer);
}

TEST_F(RepositionerTest, ARequestWhileGhostedIsIgnored) {
    respawner->Reposition();
    EXPECT_EQ(respawner->Respawns(), 1);
    // Moves the racer somewhere a respawn would visibly change, so an ignored request shows both
    // in the position and in the counter.
    racer.transform().SetPosition({5.0f, 3.0f, 5.0f});
    respawner->Reposition();
    EXPECT_EQ(respawner->Respawns(), 1);
    EXPECT_EQ(racer.transform().position(), Vector3(5.0f, 3.0f, 5.0f));
}

TEST_F(RepositionerTest, TheMeshesBlinkWithAPeriodOfTwoOverTheFlickerSpeed) {
    respawner->Reposition();
    int changes = 0;
    int hiddenFrames = 0;
    bool last = shown->enabled();
    constexpr int kFrames = 100;  // two seconds: seven periods of 2/7 s
    for (int i = 0; i < kFrames; ++i) {
        Step();
        const bool now = shown->enabled();
        EXPECT_EQ(now, std::fmod(engine::Time::time() * 7.0f, 2.0f) < 1.0f) << "frame " << i;
        changes += now != last ? 1 : 0;
        hiddenFrames += now ? 0 : 1;
        last = now;
        EXPECT_FALSE(hidden->enabled());
    }
    // Seven periods with two changes each make 14. One more or less is allowed because the window
    // may begin anywhere within a period.
    EXPECT_NEAR(changes, 14, 1);
    EXPECT_NEAR(hiddenFrames, kFrames / 2, 4) << "half of each period hidden";
}

TEST_F(RepositionerTest, SwitchedOffMidPhaseItComesBackSolidShownAndReady) {
    respawner->Reposition();
    // Waits for a hidden moment of the blink, since otherwise the mesh would already be visible
    // and the check that it is shown again would prove nothing.
    while (shown->enabled()) {
        Step();
    }
    // No step follows, so the layer, the meshes and the ghosted state must all be restored by the
    // switching off itself.
    racer.SetActive(false);
    EXPECT_FALSE(respawner->IsGhosted());
    EXPECT_TRUE(respawner->CanReposition());
    EXPECT_EQ(Layer(), kVehicleLayer);
    EXPECT_TRUE(shown->enabled());
    EXPECT_FALSE(hidden->enabled());
}

TEST_F(RepositionerTest, ARacerLyingOnItsSideAndSlowIsRespawnedAfterTheWait) {
    // Lying at 90 degrees of roll and at rest (under the 10 km/h minimum) since the first frame.
    int frames = 1;
    // The limit of 300 frames ends the loop if no respawn comes, and the count below then fails
    // instead of the test hanging.
    while (respawner->Respawns() == 0 && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_EQ(respawner->Respawns(), 1);
    // 150 frames of 0.02 s are exactly three seconds. The wait must be exceeded, so the respawn is
    // due on the next frame, with one more allowed for rounding.
    EXPECT_GE(frames, 150) << "not before three seconds";
    EXPECT_LE(frames, 152) << "right after more than three seconds";
    EXPECT_GT(racer.transform().up().y, 0.9999f);
}

TEST_F(RepositionerTest, ARespawnTriggerRespawnsTheRacerThatFallsIntoIt) {
    GameObject& plane = GameObject::Create("RespawnTrigger");
    plane.transform().SetPosition({0.0f, -20.0f, 0.0f});
    auto& box = plane.AddComponent<engine::BoxCollider>();
    box.SetSize({50.0f, 1.0f, 50.0f});
    box.SetIsTrigger(true);
    plane.AddComponent<VOXA::RespawnTrigger>();
    auto* body = racer.GetComponent<engine::Rigidbody>();
    // The trigger's top is at -19.5 and the racer's solid box reaches down to -19.4, so it starts
    // just outside and enters within the first steps at 10 m/s.
    body->SetPosition({0.0f, -19.0f, 0.0f});
    // Released before the velocity is set, because the body has to move by itself to fall into the
    // trigger.
    body->SetIsKinematic(false);
    body->SetVelocity({0.0f, -10.0f, 0.0f});
    // Fifty steps are one second, too short for the three-second wait of a racer lying on its
    // side, so a respawn within it comes from the trigger.
    ASSERT_TRUE(kit.world.StepUntil([&] { return respawner->Respawns() == 1; }, 50, kStep));
    EXPECT_GT(racer.transform().position().y, -20.0f);
}

// In a race: back at the last checkpoint, facing the next, aside along the track's right.
class RaceRespawnTest : public ::testing::Test {
protected:
    RaceRespawnTest() {
        race.hub.generalSettings->repositionSettings = std::make_shared<VOXA::RepositionSettings>();
        VOXA::TestCircuitOptions circuit;
        // The circuit needs a ground because the respawn height is measured from the surface below
        // the checkpoint.
        circuit.ground = true;
        race.Initialize(race.Session(1, 3, &race.StandingTemplate()), race.Circuit(circuit));
    }
    game_test::RaceWorld race;
};

TEST_F(RaceRespawnTest, ARacerPastCheckpointThreeStandsAboveItAsideFacingCheckpointFour) {
    race.Start();
    VOXA::Competitor& player = race.CompetitorOf("Player");
    // The race begins with a countdown, during which a respawn is refused, so the test waits until
    // the player is really racing.
    ASSERT_TRUE(race.StepUntil([&] { return player.IsRacing(); }));
    for (int i = 0; i < 3; ++i) {
        // Passes checkpoints without riding. The next one is asked for anew each time because
        // every hit moves it on, so after three hits the third is the previous one and the fourth
        // the next.
        player.HitCheckpoint(*player.NextCheckpoint());
    }
    const VOXA::CheckpointNode* third = player.PreviousCheckpoint();
    const VOXA::CheckpointNode* fourth = player.NextCheckpoint();
    ASSERT_NE(third, nullptr);
    ASSERT_NE(fourth, nullptr);
    VOXA::Repositioner* respawner = race.Racer("Player")->Repositioner();
    ASSERT_NE(respawner, nullptr);
    respawner->Reposition();

    const Vector3 from = third->transform().position();
    const Vector3 along = engine::Vec3::Normalized(fourth->transform().position() - from);
    // Up crossed with the direction of travel gives the right-hand side here: with travel along +Z
    // the result is +X.
    const Vector3 right = engine::Vec3::Normalized(engine::Vec3::Cross(engine::Vec3::Up, along));
    const Vector3 at = player.transform().position();
    EXPECT_NEAR(at.y, 1.0f, 1e-3f) << "1 m above the ground under the checkpoint";
    // Takes the racer's own height for both points, so the difference is purely horizontal and the
    // lift does not affect the sideways distance.
    const Vector3 aside = at - Vector3(from.x, at.y, from.z);
    const float sideways = engine::Vec3::Dot(aside, right);
    EXPECT_GE(sideways, 2.0f - 1e-3f);
    EXPECT_LE(sideways, 4.0f + 1e-3f);
    // With the limits above, this leaves 2, 3 or 4 metres as the possible offsets.
    EXPECT_NEAR(std::round(sideways), sideways, 1e-3f) << "whole metres";
    EXPECT_NEAR(engine::Vec3::Dot(aside, along), 0.0f, 1e-3f) << "not along the track";
    // A dot product above 0.999 allows a heading error of about two and a half degrees.
    EXPECT_GT(engine::Vec3::Dot(player.transform().forward(), along), 0.999f);
}

TEST_F(RaceRespawnTest, ARequestDuringTheCountdownDoesNothing) {
    race.manager.ShowCountdown();
    race.Step();
    race.manager.StartRace();
    // Makes sure that the request below really meets the countdown, since in another state the
    // test would say nothing about it.
    ASSERT_EQ(race.CompetitorOf("Player").RaceState(), VOXA::RaceState::Countdown);
    VOXA::VOXAEntity* player = race.Racer("Player");
    const Vector3 before = player->transform().position();
    player->Repositioner()->Reposition();
    EXPECT_EQ(player->Repositioner()->Respawns(), 0);
    EXPECT_EQ(player->transform().position(), before);
}

// Being on the ghost layer and looking ghosted are separate here: both racers sit on the layer,
// but only the opponent is drawn that way.
TEST_F(RaceRespawnTest, ASessionWithoutCollisionsKeepsOpponentsGhostedAfterTheirPhase) {
    // Set before the race is started, so the layers are already in place when the racers begin to
    // move.
    race.manager.Session()->disableCollision = true;
    race.Start();
    ASSERT_TRUE(race.StepUntil([&] { return race.CompetitorOf("Bot_1").IsRacing(); }));
    for (const char* name : {"Player", "Bot_1"}) {
        EXPECT_EQ(race.BodyLayer(name), game_test::RaceWorld::kGhostLayer) << name;
    }
    EXPECT_FALSE(race.LooksGhosted("Player")) << "the player sees its own bike solid";
    EXPECT_TRUE(race.LooksGhosted("Bot_1"));
    race.Racer("Bot_1")->Repositioner()->Reposition();
    // Long enough for the opponent's own phase to run out. Its end must bring it back to the
    // session's ghost layer and not to the vehicle layer.
    race.Step(200);
    EXPECT_FALSE(race.Racer("Bot_1")->Repositioner()->IsGhosted());
    EXPECT_EQ(race.BodyLayer("Bot_1"), game_test::RaceWorld::kGhostLayer);
    EXPECT_TRUE(race.LooksGhosted("Bot_1"));
}

}  // namespace
