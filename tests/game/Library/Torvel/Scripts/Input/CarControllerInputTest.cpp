// The player input: keys to demands, the steering rate, named bindings with a d-pad that fires
// once per push, a path-following AI keeping the wheel, the phone ignoring keys under a finger,
// and the enter key not leaving the vehicle in the frame it got the player in.
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/Library/Torvel/Scripts/AI/AIConfig.h"
#include "game/Library/Torvel/Scripts/AI/RaceAIControl.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/Input/InputHelper.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/Torvel/Scripts/Player/PlayerController.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"

namespace torvel_test {
namespace {

using engine::Key;

// Only queues the event: the input sees it when the next frame runs, so a Frames call has to
// follow before anything is checked. A key stays held until a second call with down = false.
void Press(Key key, bool down = true) {
    engine::InputSystem::current().QueueEvent(engine::KeyEvent{key, down});
}

// Reads the same F key as the vehicle input does, which is what puts entering and leaving in
// conflict within one frame. The null check on Vehicle keeps it from entering again while the
// player is already seated.
class EnterOnF : public engine::Behaviour {
public:
    Mek::PlayerController* player = nullptr;
    Mek::CarController* car = nullptr;
    void Update() override {
        if (engine::Input::GetKeyDown(Key::F) && player->Vehicle() == nullptr) {
            player->EnterInCar(*car);
        }
    }
};

// A bike together with a player input on a separate object, not yet joined: a test calls
// Initialize itself once it has set up bindings, platform or AI. The bindings are shared static
// state, so they are reset both before and after a test, and a test that fails early still leaves
// the defaults behind.
struct InputRig {
    BikeRig bike;
    Mek::CarControllerInput* input = nullptr;

    InputRig() {
        Mek::InputHelper::ResetBindings();
        engine::InputSystem::current().AddKeyboard();
        engine::GameObject& object = engine::GameObject::Create("Input");
        input = &object.AddComponent<Mek::CarControllerInput>();
        bike.Step();
    }
    ~InputRig() {
        Mek::InputHelper::ResetBindings();
        // The platform is global too. Without this, a phone test would leave Android set for the
        // tests that run after it.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    }
    void Frames(int count = 1) { bike.Step(count); }
};

TEST(CarControllerInput, KeysBecomeTheCarsDemands) {
    InputRig rig;
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    EXPECT_EQ(rig.bike.bike->CarControl.get(), rig.input);

    // With both pitch keys held the result is 1, so Numpad8 wins and the two do not cancel out.
    // Releasing it lets the still held Numpad2 through as -1.
    Press(Key::Numpad8);
    Press(Key::Numpad2);
    rig.Frames();
    EXPECT_FLOAT_EQ(rig.input->Pitch(), 1.0f);
    Press(Key::Numpad8, false);
    rig.Frames();
    EXPECT_FLOAT_EQ(rig.input->Pitch(), -1.0f);
    Press(Key::Numpad2, false);

    Press(Key::W);
    // The throttle builds up over time, so it gets 60 frames of 0.02 s, or 1.2 s, to reach exactly
    // 1.
    rig.Frames(60);
    EXPECT_FLOAT_EQ(rig.input->Acceleration(), 1.0f);
    EXPECT_FLOAT_EQ(rig.input->BrakeReverse(), 0.0f);
    Press(Key::W, false);
    Press(Key::S);
    // The demand has to cross from full throttle to full brake here, so the wait is twice as long.
    rig.Frames(120);
    EXPECT_FLOAT_EQ(rig.input->Acceleration(), 0.0f);
    EXPECT_FLOAT_EQ(rig.input->BrakeReverse(), 1.0f);
    Press(Key::S, false);

    Press(Key::Space);
    Press(Key::LeftAlt);
    rig.Frames();
    EXPECT_TRUE(rig.input->HandBrake());
    EXPECT_TRUE(rig.input->Boost());

    // Letting go of the vehicle must also clear its CarControl, or the bike would go on asking
    // this input for demands.
    rig.input->Uninitialize();
    EXPECT_FALSE(rig.bike.bike->CarControl);
}

TEST(CarControllerInput, SteeringReachesItsTargetInATenthOfASecond) {
    InputRig rig;
    // A binding that jumps, so that only the input's own rate limits the demand.
    rig.input->UseBindingsFromInputManager = true;
    // Replaces the default Steer binding with a single positive key, which takes the target from 0
    // to 1 within one frame.
    Mek::InputHelper::Bindings()["Steer"] = {"", {Key::D}, {}, {}, {}};
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    Press(Key::D);
    rig.Frames();
    EXPECT_FLOAT_EQ(rig.input->TargetHorizontal(), 1.0f);
    rig.Frames(4);  // 0.1 s since the target jumped, less one frame's lag of the key
    EXPECT_LT(rig.input->Horizontal(), 1.0f);
    rig.Frames(1);
    // Full lock takes 0.1 s, so a 0.02 s frame adds 0.2 and five such steps reach 1. With the lag
    // of one frame that is the sixth frame after the key press.
    EXPECT_FLOAT_EQ(rig.input->Horizontal(), 1.0f);
}

TEST(CarControllerInput, TheDpadFiresOncePerPush) {
    InputRig rig;
    // Every bike carries its lamps' switch; a bare one gets one here.
    auto* carried = rig.bike.bike->GetComponent<Mek::CarLighting>();
    auto& lights =
        carried ? *carried : rig.bike.bike->gameObject().AddComponent<Mek::CarLighting>();
    rig.input->UseBindingsFromInputManager = true;
    Mek::InputHelper::Bindings()["DpadY"] = {"", {Key::UpArrow}, {Key::DownArrow}, {}, {}};
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    Press(Key::DownArrow);
    // The key stays down for ten frames but counts as one push. Firing on each frame would flip
    // the hazards on and off, because a repeated request stops them.
    rig.Frames(10);
    EXPECT_EQ(lights.CurrentTurnsState, Mek::TurnsStates::Alarm);
    Press(Key::DownArrow, false);
    // The release has to be seen before the d-pad can fire again; the second push then repeats the
    // Alarm request and ends at Off.
    rig.Frames(2);
    Press(Key::DownArrow);
    rig.Frames(3);
    EXPECT_EQ(lights.CurrentTurnsState, Mek::TurnsStates::Off);
}

TEST(CarControllerInput, APathFollowingAIKeepsDrivingButActionsStillWork) {
    InputRig rig;
    auto& ai = rig.bike.bike->gameObject().AddComponent<Mek::RaceAIControl>();
    ai.AIConfigAsset = std::make_shared<Mek::RaceAIConfigAsset>();
    // The AI has to hold the control before Initialize runs. Initialize still succeeds, but it
    // leaves CarControl with the AI instead of taking it over as in the first test.
    rig.bike.bike->CarControl.Reset(&ai);
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    EXPECT_EQ(rig.bike.bike->CarControl.get(), &ai);
    int resets = 0;
    // The reset goes through the vehicle's own action, so the count shows that R reached the bike
    // although the input does not drive it.
    rig.bike.bike->AfterResetVehicleAction.Add([&] { ++resets; });
    Press(Key::R);
    rig.Frames();
    EXPECT_EQ(resets, 1);
}

TEST(CarControllerInput, OnAPhoneKeysAreIgnoredUnderAFinger) {
    InputRig rig;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::InputSystem::current().AddTouchscreen();
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    // The finger goes down in the same batch of events as Space, so there is no frame in which the
    // key could act alone.
    engine::InputSystem::current().QueueEvent(
        engine::TouchEvent{7, engine::TouchPhase::Began, {300.0f, 300.0f}});
    Press(Key::Space);
    rig.Frames(2);
    EXPECT_FALSE(rig.input->HandBrake());
    EXPECT_TRUE(rig.input->ManualCameraRotation());
    engine::InputSystem::current().QueueEvent(
        engine::TouchEvent{7, engine::TouchPhase::Ended, {300.0f, 300.0f}});
    // Space was never released, so lifting the finger is enough for the handbrake to come on, with
    // no new key event.
    rig.Frames(2);
    EXPECT_TRUE(rig.input->HandBrake());
    EXPECT_FALSE(rig.input->ManualCameraRotation());
}

TEST(CarControllerInput, OnAPhoneLiftingTheRotatingFingerHandsTheLookToTheOther) {
    InputRig rig;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::InputSystem::current().AddTouchscreen();
    ASSERT_TRUE(rig.input->Initialize(rig.bike.bike));
    const auto touch = [](std::int64_t finger, engine::TouchPhase phase, engine::Vector2 at) {
        engine::InputSystem::current().QueueEvent(engine::TouchEvent{finger, phase, at});
    };
    touch(1, engine::TouchPhase::Began, {100.0f, 100.0f});
    // A frame between the two touches makes finger 1 the one that rotates the camera before finger
    // 2 arrives.
    rig.Frames();
    touch(2, engine::TouchPhase::Began, {600.0f, 300.0f});
    rig.Frames();
    ASSERT_TRUE(rig.input->ManualCameraRotation());
    touch(1, engine::TouchPhase::Ended, {100.0f, 100.0f});
    rig.Frames(2);
    EXPECT_TRUE(rig.input->ManualCameraRotation());
    touch(2, engine::TouchPhase::Moved, {630.0f, 290.0f});
    rig.Frames();
    // The delta is measured from finger 2's own last position: 630 - 600 = 30 and 290 - 300 = -10.
    // Measured from where finger 1 was lifted it would be 530 and 190, and the view would jump.
    EXPECT_FLOAT_EQ(rig.input->ViewDelta().x, 30.0f);
    EXPECT_FLOAT_EQ(rig.input->ViewDelta().y, -10.0f);
    touch(2, engine::TouchPhase::Ended, {630.0f, 290.0f});
    rig.Frames(2);
    EXPECT_FALSE(rig.input->ManualCameraRotation());
}

TEST(CarControllerInput, TheKeyThatGotThePlayerInDoesNotGetThemOut) {
    InputRig rig;
    Mek::PlayerController& player = Mek::PlayerController::GetOrCreatePlayerController();
    // This is the player's own input, not the one in the rig, which stays uninitialized in this
    // test. Passing true includes inactive objects in the search.
    auto* input = player.GetComponentInChildren<Mek::CarControllerInput>(true);
    ASSERT_NE(input, nullptr);
    // Gets the player in on F going down, as the walking character does.
    auto& enter = engine::GameObject::Create("Walker").AddComponent<EnterOnF>();
    enter.player = &player;
    enter.car = rig.bike.bike;
    Press(Key::F);
    // F counts as going down for this whole frame, so an input that starts listening once the
    // player is seated could read the same press as a request to leave.
    rig.Frames();
    ASSERT_EQ(player.Vehicle(), rig.bike.bike);
    Press(Key::F, false);
    rig.Frames();
    EXPECT_EQ(player.Vehicle(), rig.bike.bike);
    int left = 0;
    player.OnExitAction.Add([&](Mek::CarController*) { ++left; });
    // Only a fresh press, after the release above, gets the player out, and it raises the exit
    // action once.
    Press(Key::F);
    rig.Frames();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(player.Vehicle(), nullptr);
}

}  // namespace
}  // namespace torvel_test
