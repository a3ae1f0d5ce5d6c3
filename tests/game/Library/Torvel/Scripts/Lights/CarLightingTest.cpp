// A bike's lamps: brake lamps follow the brake, reverse lamps the reverse gear, headlights the
// toggle, turn signals and hazards blink 0.5 s on and 0.5 s off, a repeated request stops them,
// broken lamps stay dark, and soft lamps fade their emission.
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

using Mek::CarLightType;
using Mek::LightObject;
using Mek::TurnsStates;

class CarLightingTest : public ::testing::Test {
protected:
    CarLightingTest() {
        // The order must match Index(), since On() looks lamps up by that position and some tests
        // use lamps[0] for the headlight and lamps[1] for the brake lamp directly.
        for (const CarLightType type :
             {CarLightType::Main, CarLightType::Brake, CarLightType::Reverse,
              CarLightType::TurnLeft, CarLightType::TurnRight}) {
            lamps.push_back(&Lamp(type));
        }
        lighting = &rig.bike->gameObject().AddComponent<Mek::CarLighting>();
        lighting->OnSetActiveLight.Add([this](CarLightType type, bool on) {
            raised.push_back(std::to_string(static_cast<int>(type)) + (on ? " on" : " off"));
        });
        // Runs a frame with the lamps and their switch in place before a test asks for anything.
        rig.Step();
    }
    LightObject& Lamp(CarLightType type) {
        engine::GameObject& object = engine::GameObject::Create("Lamp");
        // Passing false keeps the lamp's local pose under the bike, not its world pose.
        object.transform().SetParent(&rig.bike->transform(), false);
        auto& lamp = object.AddComponent<LightObject>();
        lamp.CarLightType = type;
        lamp.LightGO = object.AddComponent<engine::Light>();
        return lamp;
    }
    bool On(CarLightType type) const {
        return lamps[static_cast<std::size_t>(Index(type))]->LightIsOn();
    }
    static int Index(CarLightType type) {
        switch (type) {
            case CarLightType::Main:
                return 0;
            case CarLightType::Brake:
                return 1;
            case CarLightType::Reverse:
                return 2;
            case CarLightType::TurnLeft:
                return 3;
            // Takes TurnRight and any type without a lamp of its own, such as Alarm.
            default:
                return 4;
        }
    }

    BikeRig rig;
    // Plain pointers into the scene: the components belong to their game objects, and the fixture
    // does not delete them.
    std::vector<LightObject*> lamps;
    Mek::CarLighting* lighting = nullptr;
    // One entry per raised event, the number of the lamp type followed by on or off, in the order
    // raised.
    std::vector<std::string> raised;
};

TEST_F(CarLightingTest, BrakeLampsFollowTheBrake) {
    EXPECT_FALSE(On(CarLightType::Brake));
    rig.body->v = {0.0f, 0.0f, 10.0f};  // riding: the brake brakes (at a stand it reverses)
    rig.driver->throttle = 0.5f;
    rig.Step(3);
    EXPECT_FALSE(On(CarLightType::Brake));
    rig.driver->throttle = 0.0f;
    rig.driver->brake = 1.0f;
    rig.Step(3);
    EXPECT_TRUE(On(CarLightType::Brake));
    EXPECT_TRUE(lamps[1]->LightGO->enabled());
    rig.driver->brake = 0.0f;
    rig.driver->throttle = 0.5f;
    rig.Step(3);
    EXPECT_FALSE(On(CarLightType::Brake));
    EXPECT_FALSE(lamps[1]->LightGO->enabled());
}

TEST_F(CarLightingTest, ReverseLampsFollowTheReverseGear) {
    rig.bike->SetCurrentGear(-1);
    EXPECT_TRUE(On(CarLightType::Reverse));
    rig.bike->SetCurrentGear(0);
    EXPECT_FALSE(On(CarLightType::Reverse));
    rig.bike->SetCurrentGear(-1);
    // Going straight from reverse to second, without passing neutral, must put the lamps out as
    // well. Gear changes act at once, so no step is needed.
    rig.bike->SetCurrentGear(2);
    EXPECT_FALSE(On(CarLightType::Reverse));
}

TEST_F(CarLightingTest, TheHeadlightToggleFlipsTheMainLamps) {
    lighting->SwitchMainLights();
    EXPECT_TRUE(On(CarLightType::Main));
    lighting->SwitchMainLights();
    EXPECT_FALSE(On(CarLightType::Main));
}

TEST_F(CarLightingTest, TurnSignalsBlinkAndARepeatStopsThem) {
    lighting->TurnsEnable(TurnsStates::Left);
    EXPECT_TRUE(On(CarLightType::TurnLeft));
    // 26 steps of 0.02 s make 0.52 s, just past the first flip at 0.5 s. The next 25 reach 1.02 s,
    // past the flip back at 1 s.
    rig.Step(26);  // past half a second
    EXPECT_FALSE(On(CarLightType::TurnLeft));
    rig.Step(25);
    EXPECT_TRUE(On(CarLightType::TurnLeft));
    // The left lamp is lit at this moment, so the change of side has to put it out itself; the
    // right one starts with its lit half.
    lighting->TurnsEnable(TurnsStates::Right);  // straight to the right
    EXPECT_FALSE(On(CarLightType::TurnLeft));
    EXPECT_TRUE(On(CarLightType::TurnRight));
    lighting->TurnsEnable(TurnsStates::Right);
    EXPECT_FALSE(On(CarLightType::TurnRight));
    EXPECT_EQ(lighting->CurrentTurnsState, TurnsStates::Off);
    // Events follow the requests, not the blinking, so the two flips on the left add nothing.
    // Going straight to the right raises no "2 off" for the left either.
    EXPECT_EQ(raised, (std::vector<std::string>{"2 on", "3 on", "3 off"}));
}

TEST_F(CarLightingTest, HazardsBlinkBothSidesTogether) {
    // Alarm has no lamps of its own; it drives the left and right turn lamps together.
    lighting->SetLights(CarLightType::Alarm, true);
    EXPECT_TRUE(On(CarLightType::TurnLeft));
    EXPECT_TRUE(On(CarLightType::TurnRight));
    rig.Step(26);
    EXPECT_FALSE(On(CarLightType::TurnLeft));
    EXPECT_FALSE(On(CarLightType::TurnRight));
    lighting->SwithOffAllLights();
    // 0.6 s carries the clock from 0.52 s to 1.12 s, into what would be the next lit half, so a
    // blink still running would show.
    rig.Step(30);
    EXPECT_FALSE(On(CarLightType::TurnLeft));
}

TEST_F(CarLightingTest, ABrokenLampStaysDarkUntilRestored) {
    LightObject& head = *lamps[0];
    head.Kill();
    lighting->SetActiveMainLights(true);
    EXPECT_FALSE(head.LightIsOn());
    head.RestoreObject();
    // The main lights were left requested while the lamp was broken, so they go off first and the
    // next request is a real switch.
    lighting->SetActiveMainLights(false);
    lighting->SetActiveMainLights(true);
    EXPECT_TRUE(head.LightIsOn());
    EXPECT_TRUE(head.LightGO->enabled());
}

}  // namespace
}  // namespace torvel_test
