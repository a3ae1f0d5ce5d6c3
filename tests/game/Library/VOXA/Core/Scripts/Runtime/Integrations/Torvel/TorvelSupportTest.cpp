// The bike bridge on a physical bike: the kit's input gating, gear numbering, nitrous start,
// speed from the engine's body, the collision subscription through disable and enable, and a
// race spawning, holding and restarting physical bikes through it.
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/Balance/BikeSetup.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/support/RideParts.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/PhysicsRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelBikes.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/VehicleHeadlightTrigger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/support/RaceRecorders.h"
#include "game/support/RaceWorld.h"
#include "support/KitWorld.h"

namespace {

using VOXA::TorvelSupport;

// One physical bike on flat ground, equipped as a racer and bound to its entity.
struct BridgeRide {
    // These members are built before the constructor body runs, so the kit world, the hooks and
    // the recording bus already exist when the bike is spawned. They are destroyed in reverse
    // order after the destructor body.
    testing_support::KitWorld kit;
    torvel_test::HooksScope hooks;
    game_test::RecordingBus bus;
    Mek::BikeController* bike = nullptr;
    TorvelSupport* bridge = nullptr;
    VOXA::VOXAEntity* entity = nullptr;

    // The order matters. The services and the ground come first, then the bike, then the optional
    // damage controller, so that everything the bridge may look for is on the object before it
    // initialises. The bridge initialises ahead of the entity, which is set up on the same bike.
    explicit BridgeRide(const std::string& id = "torvel_250", bool withDamage = false) {
        kit.UseCodeHub();
        VOXA::GameServices::Set services;
        services.notificationCenter = &bus;
        VOXA::GameServices::Install(services);
        torvel_test::AddFlatGround();
        // An id that cannot be loaded gives an empty optional, and the bike is then built from a
        // default setup instead of stopping the test here.
        const std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup(id);
        bike = &Mek::BikeBuilder::Spawn(setup.value_or(Mek::BikeSetup{}), Mek::PhysicsBikeParts(),
                                        {0.0f, 0.0f, 0.0f}, engine::Quat::Identity);
        if (withDamage) {
            // The damage test reads full wheel health straight after Repair, without stepping the
            // world, so gradual restoring and moving the bike meanwhile are both switched off.
            auto& damage = bike->gameObject().AddComponent<Mek::VehicleDamageController>();
            damage.SmoothMeshRestore = false;
            damage.MoveCarWhileRestoring = false;
        }
        // Equip hands back the bridge it put on the bike, and the entity is added to the same
        // object. The three pointers therefore describe one bike, and the world, not this struct,
        // owns the components.
        bridge = &VOXA::TorvelBikes::Equip(bike->gameObject());
        entity = &bike->gameObject().AddComponent<VOXA::VOXAEntity>();
        bridge->Initialize();
        entity->Initialize(false);
    }
    // Runs before the members are destroyed, so the installed services stop pointing at the bus
    // while the bus still exists.
    ~BridgeRide() { VOXA::GameServices::Uninstall(); }

    // A frame lasts 0.02 seconds, so Step(10) is 0.2 seconds of simulated time.
    void Step(int frames = 1) { kit.world.Step(frames, 0.02); }
    // Counts exact matches since the ride was made. The list is not cleared in between, so a later
    // check for the same number means nothing new was posted.
    int Posted(const std::string& subject) const {
        return static_cast<int>(std::count(bus.posts.begin(), bus.posts.end(), subject));
    }
};

// The player's headlight action ("L", or right on the d-pad) toggles the bike's own lamps
// through the bridge.
TEST(TorvelSupportTest, TheHeadlightActionSwitchesTheBikesLamps) {
    BridgeRide ride;
    engine::InputSystem& input = engine::InputSystem::current();
    input.AddKeyboard();
    const engine::Gamepad& pad = input.AddGamepad("Xbox One Controller");
    engine::GameObject::Create("InputManager").AddComponent<VOXA::InputManager>();
    auto& player =
        engine::GameObject::Create("PlayerInput").AddComponent<VOXA::PlayerVehicleInput>();
    // Bind points the player's input at the bike's object, which is how a key press can arrive at
    // the bridge without the test calling it.
    player.Bind(ride.bike->gameObject());
    // The components made above get two frames to start before the lamps are read and the first
    // key is queued.
    ride.Step(2);
    const Mek::CarLighting* lights = ride.bridge->Lights();
    ASSERT_NE(lights, nullptr);
    ASSERT_FALSE(lights->MainLights.empty());
    const Mek::LightObject& head = *lights->MainLights[0];
    EXPECT_FALSE(head.LightIsOn());

    // The press and the release are queued on either side of a step, so the press is seen in a
    // frame of its own. Queued together, both could be consumed in one frame.
    input.QueueEvent(engine::KeyEvent{engine::Key::L, true});
    ride.Step();
    input.QueueEvent(engine::KeyEvent{engine::Key::L, false});
    // Ten frames leave time for the switch to travel from the bridge to the lamp and its light
    // object, which are checked separately below.
    ride.Step(10);
    EXPECT_TRUE(ride.bridge->HeadlightsOn());
    EXPECT_TRUE(head.LightIsOn());
    EXPECT_TRUE(head.LightGO->enabled());

    // The same action now comes from the pad. Since the lamps are on, the toggle has to turn them
    // off, so the two presses cover both bindings and both directions.
    input.QueueEvent(
        engine::GamepadButtonEvent{pad.deviceId(), engine::GamepadButton::DpadRight, true});
    ride.Step();
    input.QueueEvent(
        engine::GamepadButtonEvent{pad.deviceId(), engine::GamepadButton::DpadRight, false});
    ride.Step(10);
    EXPECT_FALSE(ride.bridge->HeadlightsOn());
    EXPECT_FALSE(head.LightIsOn());
    EXPECT_FALSE(head.LightGO->enabled());
}

// A level's headlight switches are triggers on the layer casts pass through: riding into one
// still switches the bike's lamps.
TEST(TorvelSupportTest, ALevelsHeadlightSwitchesReachTheBikesLamps) {
    BridgeRide ride;
    ride.Step(2);
    // Builds one switch across the road. A unit box scaled to a height of 6 and centred at height
    // 3 reaches from the ground to 6. Scaled to a depth of 2 at z 20 it covers 19 to 21, well
    // clear of the other switch at 40.
    const auto Switch = [](const char* name, float z, bool on) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition({0.0f, 3.0f, z});
        object.transform().SetLocalScale({20.0f, 6.0f, 2.0f});
        object.SetLayer(2);
        object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        object.AddComponent<VOXA::VehicleHeadlightTrigger>().on = on;
    };
    Switch("HeadlightsOn_1", 20.0f, true);
    Switch("HeadlightsOff_1", 40.0f, false);
    auto* body = ride.bike->GetComponent<engine::Rigidbody>();
    const Mek::LightObject& head = *ride.bridge->Lights()->MainLights.at(0);
    // Moves the body along z and keeps its other coordinates, so the bike stays at its riding
    // height. The frames that follow let the physics step notice the overlap and the lamps follow.
    const auto RideTo = [&](float z) {
        engine::Vector3 at = body->position();
        at.z = z;
        body->SetPosition(at);
        ride.Step(10);
    };
    RideTo(20.0f);
    EXPECT_TRUE(ride.bridge->HeadlightsOn());
    EXPECT_TRUE(head.LightIsOn());
    // The bike jumps from 20 to 40, so the off switch is the next trigger it meets. The lamps were
    // on, which makes the change visible.
    RideTo(40.0f);
    EXPECT_FALSE(ride.bridge->HeadlightsOn());
    EXPECT_FALSE(head.LightIsOn());
}

TEST(TorvelSupportTest, InputsAreGatedUntilTheRaceGivesControl) {
    BridgeRide ride;
    TorvelSupport& bridge = *ride.bridge;
    ASSERT_FALSE(bridge.HasControl());
    // The values written here differ from what a gated input should read, so a write that slipped
    // through would show: steering 0.7 must read 0, and a handbrake written as 0 must read 1.
    bridge.SetSteerInput(0.7f);
    bridge.SetBrakeInput(0.5f);
    bridge.SetHandbrakeInput(0.0f);
    bridge.SetThrottleInput(0.7f);
    bridge.SetNitrousInput(1.0f);
    EXPECT_EQ(bridge.SteerInput(), 0.0f);
    EXPECT_EQ(bridge.BrakeInput(), 0.0f);
    EXPECT_EQ(bridge.HandbrakeInput(), 1.0f);
    EXPECT_EQ(bridge.NitrousInput(), 0.0f);
    EXPECT_FLOAT_EQ(bridge.ThrottleInput(), 0.7f);
    // The controller reads the same gating: the handbrake holds the bike, the throttle revs.
    EXPECT_TRUE(bridge.HandBrake());
    EXPECT_EQ(bridge.Horizontal(), 0.0f);
    EXPECT_EQ(bridge.HandBrakeInputReverse(), 0.0f);
    EXPECT_FLOAT_EQ(bridge.Acceleration(), 0.7f);
    // The gate has to stop the nitrous message as well as the stored value.
    EXPECT_EQ(ride.Posted("OnNitrousInput"), 0);

    // The same setters now pass their values on. Steering is written with the other sign, so a
    // bridge that lost the sign would not match.
    bridge.EnableControl();
    bridge.SetSteerInput(-0.4f);
    bridge.SetBrakeInput(0.5f);
    bridge.SetHandbrakeInput(0.0f);
    EXPECT_FLOAT_EQ(bridge.SteerInput(), -0.4f);
    EXPECT_FLOAT_EQ(bridge.Horizontal(), -0.4f);
    EXPECT_FLOAT_EQ(bridge.BrakeReverse(), 0.5f);
    EXPECT_FALSE(bridge.HandBrake());
    EXPECT_EQ(bridge.Pitch(), 0.0f);

    // The brake still holds 0.5 from above and the throttle is now full, so the two zeros below
    // can only come from DisableControl.
    bridge.SetThrottleInput(1.0f);
    bridge.DisableControl();
    EXPECT_EQ(bridge.ThrottleInput(), 0.0f);
    EXPECT_EQ(bridge.BrakeInput(), 0.0f);
    EXPECT_FALSE(bridge.HasControl());
}

// Checks the links made while the bike was equipped and initialised: the controller reads its
// input from the bridge, and the bridge and its odometer point at each other.
TEST(TorvelSupportTest, TheBridgeIsTheControllersControlSourceAndOwnsAnOdometer) {
    BridgeRide ride;
    EXPECT_EQ(ride.bike->CarControl.get(), ride.bridge);
    ASSERT_NE(ride.bridge->Odometer(), nullptr);
    EXPECT_EQ(ride.bridge->Odometer()->Vehicle(), ride.bridge);
    EXPECT_TRUE(ride.bridge->OdometerEnabled());
    // The bridge passes the switch on to the odometer component, so the component's own enabled
    // flag is what changes.
    ride.bridge->SetOdometerEnabled(false);
    EXPECT_FALSE(ride.bridge->Odometer()->enabled());
    EXPECT_EQ(ride.bridge->VehicleDefinition(), nullptr);  // no definition holder
    EXPECT_TRUE(ride.bridge->IsInitialized());
    ride.bridge->Initialize();  // a second call changes nothing
    // A second subscription would make one crash reach the bridge twice, so the listener count is
    // the sign that the repeated call did nothing.
    EXPECT_EQ(ride.bike->CollisionAction.listenerCount(), 1);
}

// The controller counts reverse as -1 and neutral as 0, while the bridge counts reverse as 0 and
// neutral as 1. Reading adds one and writing takes one away.
TEST(TorvelSupportTest, GearsReadInTheKitsNumbering) {
    BridgeRide ride;
    struct Case {
        int packageGear;
        int kitGear;
    };
    // Reverse, neutral, first and a higher gear are set on the controller and read through the
    // bridge. For example, the controller's 3 reads as 4.
    for (const Case c : {Case{-1, 0}, Case{0, 1}, Case{1, 2}, Case{3, 4}}) {
        SCOPED_TRACE(c.packageGear);
        ride.bike->SetCurrentGear(c.packageGear);
        EXPECT_EQ(ride.bridge->CurrentGear(), c.kitGear);
    }
    // The opposite direction: a gear written through the bridge lands one lower on the controller.
    ride.bridge->SetCurrentGear(1);
    EXPECT_EQ(ride.bike->CurrentGear(), 0);  // neutral
    ride.bridge->SetCurrentGear(0);
    EXPECT_EQ(ride.bike->CurrentGear(), -1);  // reverse

    ride.bridge->SetTransmissionType(VOXA::TransmissionType::Manual);
    EXPECT_FALSE(ride.bike->Gearbox.AutomaticGearBox);
    EXPECT_EQ(ride.bridge->TransmissionType(), VOXA::TransmissionType::Manual);
    // Manual mode is already set, so the shift starts from a known neutral: 1 on the bridge is 0
    // on the controller, and one shift up gives the controller's first gear.
    ride.bridge->SetCurrentGear(1);
    ride.bridge->ShiftUp();
    EXPECT_EQ(ride.bike->CurrentGear(), 1);
}

TEST(TorvelSupportTest, AOneFramePressFiresTheWholeTankAndPostsOnce) {
    BridgeRide ride;
    // Boost is enabled before the reset, and the tank then reads as full, which the capacity of 1
    // below confirms. Without EnableControl the press would be gated to zero.
    ride.bike->Engine.EnableBoost = true;
    ride.bike->ResetNitro();
    ride.bridge->EnableControl();
    ride.bridge->StartEngine(0.0f);
    ASSERT_TRUE(ride.bridge->HasNitrous());
    EXPECT_FLOAT_EQ(ride.bridge->NitrousCapacity(), 1.0f);

    // Press and release arrive with no step between them. The boost has to latch on the press,
    // because by the time the world steps the input is back at zero.
    ride.bridge->SetNitrousInput(1.0f);
    ride.bridge->SetNitrousInput(0.0f);
    EXPECT_EQ(ride.Posted("OnNitrousInput"), 1);
    EXPECT_TRUE(ride.bridge->Boost());
    ride.bridge->SetThrottleInput(1.0f);
    // Runs long enough to empty the tank, which drains by the second: an amount of 2 would take
    // about 100 frames of 0.02 seconds. The 10 extra frames cover the rounding down of the cast
    // and the start of the refill.
    ride.Step(static_cast<int>(ride.bike->Engine.BoostAmount / 0.02f) + 10);
    EXPECT_EQ(ride.bike->BoostAmount(), 0.0f);
    EXPECT_FALSE(ride.bridge->Boost());
    EXPECT_TRUE(ride.bridge->InBoostRefill());
    EXPECT_LT(ride.bridge->NitrousRefill(), 1.0f);

    // While the tank refills a press does nothing.
    ride.bridge->SetNitrousInput(1.0f);
    // Still 1, the post from the first press, so the press during the refill added none.
    EXPECT_EQ(ride.Posted("OnNitrousInput"), 1);
    EXPECT_FALSE(ride.bike->NitrousActive());
}

TEST(TorvelSupportTest, NitrousWithBoostSwitchedOffStartsNothingAndPostsNothing) {
    BridgeRide ride;
    ride.bike->Engine.EnableBoost = false;
    ride.bike->ResetNitro();
    // Control is given on purpose. The input gate is then open, and the refusal can only come from
    // boost being switched off.
    ride.bridge->EnableControl();
    ride.bridge->SetNitrousInput(1.0f);
    EXPECT_FALSE(ride.bike->NitrousActive());
    EXPECT_EQ(ride.Posted("OnNitrousInput"), 0);
}

// The bridge speaks of the tank as a fraction from 0 to 1, while the controller holds an amount
// measured against Engine.BoostAmount. Reading divides by that amount and writing has to multiply
// by it, or a write-back would leave 0.75 units instead of three quarters of the tank.
TEST(TorvelSupportTest, NitrousCapacityReadAndWrittenBackKeepsTheTank) {
    BridgeRide ride;
    ride.bike->SetBoostAmount(0.75f * ride.bike->Engine.BoostAmount);
    const float fill = ride.bridge->NitrousCapacity();
    EXPECT_FLOAT_EQ(fill, 0.75f);
    ride.bridge->SetNitrousCapacity(fill);
    EXPECT_FLOAT_EQ(ride.bike->BoostAmount(), 0.75f * ride.bike->Engine.BoostAmount);
}

TEST(TorvelSupportTest, SpeedIsTheEngineBodysInKilometresPerHour) {
    BridgeRide ride;
    auto* body = ride.bike->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(dynamic_cast<VOXA::PhysicsRigidbody*>(ride.entity->Rigid()), nullptr);
    // 10 metres per second times 3.6 is 36 kilometres per hour. The world is not stepped, so
    // neither drag nor contact can change the velocity before both speeds are read.
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ride.bridge->CurrentSpeed(), 36.0f, 1e-3f);
    EXPECT_NEAR(ride.entity->CurrentSpeed(), 36.0f, 1e-3f);
    // Written through the entity's wrapper and read from the engine's body, which shows that the
    // wrapper acts on this body and holds no state of its own for it.
    ride.entity->Rigid()->SetIsKinematic(true);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(ride.entity->Rigid()->automaticCenterOfMass());  // the entity fixed it
}

// The bridge must subscribe on enable and unsubscribe on disable in equal measure. Three rounds
// let a leftover subscription add up, so that the count would leave 0 and 1.
TEST(TorvelSupportTest, DisableAndEnableKeepExactlyOneCollisionSubscription) {
    BridgeRide ride;
    for (int i = 0; i < 3; ++i) {
        ride.bridge->SetEnabled(false);
        EXPECT_EQ(ride.bike->CollisionAction.listenerCount(), 0);
        ride.bridge->SetEnabled(true);
        EXPECT_EQ(ride.bike->CollisionAction.listenerCount(), 1);
    }
    // The counter may already have moved during set-up, so the check compares with its value just
    // before. One collision through one subscription must raise it by exactly one.
    const int before = ride.bridge->AudioRoutings();
    ride.bike->CollisionAction.Invoke(*ride.bike, engine::Collision{});
    EXPECT_EQ(ride.bridge->AudioRoutings(), before + 1);
}

TEST(TorvelSupportTest, DamageAndRepairGoThroughTheBikesDamageController) {
    {
        // The inner scope ends this ride before the next one is built. Its destructor uninstalls
        // the game services, which would take away the second ride's bus if both were alive.
        BridgeRide plain;
        EXPECT_FALSE(plain.bridge->Damageable());
        // With no damage controller on the bike, both calls have to return without effect.
        plain.bridge->SetDamageable(true);
        plain.bridge->Repair();
        EXPECT_FALSE(plain.bridge->Damageable()) << "nothing to switch without a controller";
    }
    BridgeRide ride("torvel_250", true);
    // The controller initialises once the world runs, and the assertion below makes sure of that
    // before any damage is dealt.
    ride.Step();
    auto* damage = ride.bike->GetComponent<Mek::VehicleDamageController>();
    ASSERT_TRUE(damage->IsInited());
    EXPECT_TRUE(ride.bridge->Damageable());
    Mek::Wheel& front = *ride.bike->FrontWheel();
    front.SetDamage(40.0f);
    ride.bridge->Repair();
    EXPECT_FLOAT_EQ(front.HealthPercent(), 1.0f);
    // The repair above restored the wheel, so it is damaged again. Otherwise the full health read
    // after switching damage off would prove nothing.
    front.SetDamage(40.0f);
    // Switching damage off repairs the bike first.
    ride.bridge->SetDamageable(false);
    EXPECT_FALSE(ride.bridge->Damageable());
    EXPECT_FALSE(damage->enabled());
    EXPECT_FLOAT_EQ(front.HealthPercent(), 1.0f);
    ride.bridge->SetDamageable(true);
    EXPECT_TRUE(ride.bridge->Damageable());
}

TEST(TorvelSupportTest, ResetShiftsToNeutralAndAReplayHoldsTheBody) {
    BridgeRide ride;
    // Controller gear 2 is 3 in the bridge's numbering, so the 1 read after the reset is a real
    // shift to neutral.
    ride.bike->SetCurrentGear(2);
    ride.bridge->OnReset();
    EXPECT_EQ(ride.bridge->CurrentGear(), 1);
    // The replay events are shared by the whole game and carry no bike. The bridge has to be
    // listening to them in order to hold its body during a replay and release it afterwards.
    VOXA::VOXAEvents::OnReplayStart.Invoke();
    EXPECT_TRUE(ride.bike->GetComponent<engine::Rigidbody>()->isKinematic());
    VOXA::VOXAEvents::OnReplayStop.Invoke();
    EXPECT_FALSE(ride.bike->GetComponent<engine::Rigidbody>()->isKinematic());
}

// A race of physical bikes through the bridge: spawned bikes know their entity, the player's
// gets its set-up, the grid hold makes the engine's bodies kinematic for a moment, and a
// restart resets the bikes and refills their nitro.
class TorvelRaceTest : public ::testing::Test {
protected:
    // The template is built and equipped before the race is initialised, because the racers are
    // spawned from it and take their parts, the bridge included, from what it holds at that
    // moment.
    TorvelRaceTest() {
        torvel_test::AddFlatGround();
        const std::optional<Mek::BikeSetup> setup = Mek::LoadBikeSetup("torvel_250");
        Mek::BikeBuilder::Build(bikeTemplate, setup.value_or(Mek::BikeSetup{}),
                                Mek::PhysicsBikeParts());
        VOXA::TorvelBikes::Equip(bikeTemplate);
        race.Initialize(race.Session(2, 1, &bikeTemplate), race.Circuit());
    }

    // Members are built in this order, so the template object is created once the race world
    // exists. The template is held by reference and is not owned by the fixture.
    torvel_test::HooksScope hooks;
    game_test::RaceWorld race;
    engine::GameObject& bikeTemplate = engine::GameObject::CreateTemplate("PhysicalBike");
};

TEST_F(TorvelRaceTest, SpawnedBikesAreBoundToTheirEntitiesAndHeldOnTheGrid) {
    ASSERT_EQ(race.RacerCount(), 3);
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        SCOPED_TRACE(racer->gameObject().name());
        auto* bike = racer->gameObject().GetComponent<Mek::BikeController>();
        ASSERT_NE(bike, nullptr);
        // The link is checked from both ends: the bike knows the entity it was spawned for, and
        // the entity's vehicle is the bridge on that bike.
        EXPECT_EQ(bike->entity.get(), racer);
        EXPECT_NE(dynamic_cast<TorvelSupport*>(racer->Vehicle()), nullptr);
        EXPECT_TRUE(bike->GetComponent<engine::Rigidbody>()->isKinematic());
    }
    // The player's bike is expected to have a chase camera, as part of its own set-up after
    // spawning.
    EXPECT_TRUE(
        race.Racer("Player")->gameObject().GetComponent<Mek::BikeController>()->chaseCam() !=
        nullptr);
    race.Step(40);  // past the half-second hold
    // Once the hold is over the bodies must be dynamic again, or the bikes could not be moved by
    // the physics.
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        EXPECT_FALSE(racer->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    }
}

TEST_F(TorvelRaceTest, ARestartResetsEveryBikeAndRefillsItsNitro) {
    race.Start();
    race.Step(5);
    auto* bike = race.Racer("Bot_1")->gameObject().GetComponent<Mek::BikeController>();
    // Puts a bot's bike into a state the restart has to undo: an empty tank, nitrous running and a
    // crash in progress. No step follows the restart, so the reset must be complete when
    // RestartRace returns.
    bike->SetBoostAmount(0.0f);
    bike->SetNitrousActive(true);
    bike->SetInCrash(true);
    race.manager.RestartRace();
    EXPECT_FLOAT_EQ(bike->BoostAmount(), bike->Engine.BoostAmount);
    EXPECT_FALSE(bike->NitrousActive());
    EXPECT_FALSE(bike->InCrash());
}

}  // namespace

namespace {

TEST(TorvelBikesTest, CatalogueBikesRegisterAsEquippedRacingBikes) {
    testing_support::KitWorld kit;  // the packaged settings hub and its vehicle catalogue
    // Returns the paths under which the bikes were registered. The prefix is put in front of each
    // bike's own prefab path, as the comparison further down shows for the first one.
    const std::vector<std::string> paths = VOXA::TorvelBikes::RegisterCatalogue("Ridden/");
    ASSERT_FALSE(paths.empty());
    engine::GameObject* made = engine::Resources::LoadTemplate(paths.front());
    ASSERT_NE(made, nullptr);
    auto* bridge = made->GetComponent<TorvelSupport>();
    ASSERT_NE(bridge, nullptr);
    // The wrapper and the odometer are already on the template, so a bike spawned from it does not
    // rely on them being added later.
    EXPECT_NE(made->GetComponent<VOXA::PhysicsRigidbody>(), nullptr);
    EXPECT_NE(made->GetComponent<VOXA::Odometer>(), nullptr);
    ASSERT_NE(bridge->VehicleDefinition(), nullptr);
    EXPECT_EQ("Ridden/" + bridge->VehicleDefinition()->prefab.path, paths.front());
    // An unknown id is refused with false. This differs from the ride fixture above, which falls
    // back to a default setup.
    EXPECT_FALSE(VOXA::TorvelBikes::Register("Ridden/None", "no_such_bike", nullptr));
}

}  // namespace
