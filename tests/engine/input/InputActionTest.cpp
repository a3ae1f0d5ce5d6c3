// Action maps over scripted devices: definitions read from JSON, the phases of each action
// type and interaction, composites, processors, map switching, on-screen controls and the
// action-change notification.
#include "engine/input/InputActionAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::InputAction;
using engine::InputActionAsset;
using engine::Key;
using engine::Vector2;

// One action of a map, as a definition lists it.
struct ActionDef {
    std::string name;
    // "Button", "Value" or "PassThrough" in these tests. It decides which phases a press and a
    // release give.
    std::string type;
    // An empty string here or in the processors means none.
    std::string interactions;
    std::string processors;
};

// Builds one binding row. For a composite, the path holds its kind, such as "1DAxis", and the name
// is a label. The rows after it are its parts, whose names give their role, such as "negative".
// Parts carry no link to their composite, so they must directly follow it in the list.
engine::Json Binding(const std::string& action, const std::string& path,
                     const std::string& name = "", bool composite = false, bool part = false,
                     const std::string& processors = "") {
    return {{"name", name},
            {"id", ""},
            {"path", path},
            {"interactions", ""},
            {"processors", processors},
            {"groups", ""},
            {"action", action},
            {"isComposite", composite},
            {"isPartOfComposite", part}};
}

engine::Json Map(const std::string& name, const std::vector<ActionDef>& actions,
                 const std::vector<engine::Json>& bindings) {
    // Starts as an explicit array, so a map with no actions still gets an empty list and not a
    // null.
    engine::Json list = engine::Json::array();
    for (const ActionDef& a : actions) {
        list.push_back({{"name", a.name},
                        {"type", a.type},
                        {"id", ""},
                        {"expectedControlType", ""},
                        {"processors", a.processors},
                        {"interactions", a.interactions},
                        {"initialStateCheck", false}});
    }
    return {{"name", name}, {"id", ""}, {"actions", list}, {"bindings", bindings}};
}

// Sets up a world with an input system, a keyboard and a mouse. A test loads its maps, attaches
// recorders to the actions, queues device events and steps frames, then compares the recorded
// phases.
class ActionTest : public ::testing::Test {
protected:
    // The engine takes over the input system and the fixture keeps a reference to it, so the world
    // must be declared before that reference. The device pointers refer to devices made by the
    // input system.
    ActionTest() : input(world.engine().AddSystem(std::make_unique<engine::InputSystem>())) {
        keyboard = &input.AddKeyboard();
        mouse = &input.AddMouse();
    }

    // The asset of the maps, every map enabled; the test fails when it cannot be read.
    InputActionAsset& Load(const std::vector<engine::Json>& maps) {
        std::string error;
        // Assigning drops the asset of an earlier call, so a test may load more than once.
        asset = InputActionAsset::FromJson({{"name", "Test"}, {"maps", maps}}, &error);
        EXPECT_NE(asset, nullptr) << error;
        asset->Enable();
        return *asset;
    }
    // Every phase of the action as "started 1", "performed 0", ... in order.
    std::vector<std::string>& Record(const std::string& path) {
        InputAction* action = asset->FindAction(path);
        EXPECT_NE(action, nullptr) << path;
        // References into a std::map stay valid when other entries are added. That lets the
        // callbacks below keep this log, and lets a test hold the logs of two actions at once.
        auto& log = logs[path];
        auto write = [&log](const InputAction::CallbackContext& c) {
            const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
            // std::to_string writes six decimals and four characters are kept, so 1 reads "1.00"
            // but -1 reads "-1.0", as the sign takes one place.
            log.push_back(std::string(phase) + " " +
                          std::to_string(c.ReadValue<float>()).substr(0, 4));
        };
        // The same callback goes on all three events, so the log shows the order in which they
        // fire.
        action->started.Add(write);
        action->performed.Add(write);
        action->canceled.Add(write);
        return log;
    }
    // This name hides engine::Key inside the fixture, hence the qualified parameter type. Key::W
    // still works in the tests, because a name before :: is looked up among types and namespaces,
    // not functions.
    void Key(engine::Key key, bool down) { input.QueueEvent(engine::KeyEvent{key, down}); }
    // Frames of 0.02 s, not the world's default length. The frame counts of the hold test depend
    // on this.
    void Step(int frames = 1) { world.Step(frames, 0.02); }

    testing_support::TestWorld world;
    engine::InputSystem& input;
    engine::Keyboard* keyboard = nullptr;
    engine::Mouse* mouse = nullptr;
    // Declared after the world, so it is destroyed first. An asset detaches from the input system
    // when it dies, and that system must still exist then.
    std::unique_ptr<InputActionAsset> asset;
    std::map<std::string, std::vector<std::string>> logs;
};

TEST_F(ActionTest, APassThroughActionPerformsOnEveryChangeIncludingTheRelease) {
    Load({Map("Vehicle", {{"Throttle", "PassThrough", "", ""}},
              {Binding("Throttle", "<Keyboard>/w"), Binding("Throttle", "<Keyboard>/upArrow")})});
    auto& log = Record("Vehicle/Throttle");
    Key(Key::W, true);
    Step();
    Step();  // held: no change, nothing new
    Key(Key::W, false);
    Step();
    // With no interaction, a pass-through action has no started or canceled phase here; the
    // release arrives as a performed with value 0.
    EXPECT_EQ(log, (std::vector<std::string>{"performed 1.00", "performed 0.00"}));
    // An action can be found by its bare name as well as by "map/action". The keyboard stays its
    // active device after the release.
    EXPECT_EQ(asset->FindAction("Throttle")->activeDevice(), keyboard);
}

TEST_F(ActionTest, AButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    Load({Map("Vehicle", {{"Horn", "Button", "", ""}}, {Binding("Horn", "<Keyboard>/h")})});
    auto& log = Record("Vehicle/Horn");
    Key(Key::H, true);
    // The button is held for three frames, yet the log shows a single performed.
    Step(3);
    Key(Key::H, false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"started 1.00", "performed 1.00", "canceled 0.00"}));
}

TEST_F(ActionTest, AHoldPerformsOnlyAfterTheHoldTimeAndAnEarlyReleaseCancels) {
    struct Case {
        const char* name;
        int heldFrames;  // 0.02 s each
        std::vector<std::string> phases;
    };
    // Against the 0.4 s hold time, 10 frames make 0.2 s and fall short, while 25 make 0.5 s and
    // pass it.
    const std::vector<Case> cases = {
        {"released early", 10, {"started 1.00", "canceled 0.00"}},
        {"held long enough", 25, {"started 1.00", "performed 1.00", "canceled 0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logs belong to the fixture and would keep the first case's phases, which would break
        // the exact comparison in the second.
        logs.clear();
        // The interaction sets the phases here: with "Hold", even a pass-through action starts and
        // cancels.
        Load({Map("Vehicle", {{"Reposition", "PassThrough", "Hold", ""}},
                  {Binding("Reposition", "<Keyboard>/r")})});
        auto& log = Record("Vehicle/Reposition");
        Key(Key::R, true);
        Step(c.heldFrames);
        Key(Key::R, false);
        Step();
        EXPECT_EQ(log, c.phases);
    }
    EXPECT_FLOAT_EQ(engine::InputInteraction::kDefaultHoldTime, 0.4f);
}

TEST_F(ActionTest, APressPerformsOncePerPressAndReadsTheSideOfItsAxis) {
    // The composite turns two keys into one axis: the negative part gives -1 and the positive part
    // +1.
    Load({Map("Camera", {{"ChangeTarget", "Value", "Press", ""}},
              {Binding("ChangeTarget", "1DAxis", "1D Axis", true),
               Binding("ChangeTarget", "<Keyboard>/minus", "negative", false, true),
               Binding("ChangeTarget", "<Keyboard>/equals", "positive", false, true)})});
    auto& log = Record("Camera/ChangeTarget");
    Key(Key::Minus, true);
    // Five held frames still give one performed, as a press fires once until it is released.
    Step(5);
    Key(Key::Minus, false);
    Step();
    Key(Key::Equals, true);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"started -1.0", "performed -1.0", "canceled 0.00",
                                             "started 1.00", "performed 1.00"}));
}

TEST_F(ActionTest, OneKeyLiveInTwoMapsTriggersBoth) {
    // Neither map takes the key away from the other. The same press reads 1 through the direct
    // binding and -1 through the negative part of the axis.
    Load({Map("Vehicle", {{"ShiftDown", "PassThrough", "Press", ""}},
              {Binding("ShiftDown", "<Keyboard>/q")}),
          Map("UI", {{"ChangeTab", "Button", "", ""}},
              {Binding("ChangeTab", "1DAxis", "LeftRight", true),
               Binding("ChangeTab", "<Keyboard>/q", "negative", false, true),
               Binding("ChangeTab", "<Keyboard>/e", "positive", false, true)})});
    auto& shift = Record("Vehicle/ShiftDown");
    auto& tab = Record("UI/ChangeTab");
    Key(Key::Q, true);
    Step();
    EXPECT_EQ(shift, (std::vector<std::string>{"started 1.00", "performed 1.00"}));
    EXPECT_EQ(tab, (std::vector<std::string>{"started -1.0", "performed -1.0"}));
}

TEST_F(ActionTest, AMouseDragMovesTheLookButAPlainMoveDoesNot) {
    // The composite lets its "binding" part through only while its "modifier" part is held, here
    // the mouse movement behind the left button. The processor then flips both components.
    Load({Map("Camera", {{"Look", "PassThrough", "", "InvertVector2"}},
              {Binding("Look", "OneModifier", "MouseDrag", true),
               Binding("Look", "<Mouse>/leftButton", "modifier", false, true),
               Binding("Look", "<Mouse>/delta", "binding", false, true)})});
    InputAction& look = *asset->FindAction("Camera/Look");
    std::vector<Vector2> seen;
    look.performed.Add(
        [&](const InputAction::CallbackContext& c) { seen.push_back(c.ReadValue<Vector2>()); });
    // The first move only gives the mouse a known position. The second is then a real movement of
    // (20, 5) that must not reach the action.
    input.QueueEvent(engine::MouseMoveEvent{{10.0f, 10.0f}});
    Step();
    input.QueueEvent(engine::MouseMoveEvent{{30.0f, 15.0f}});
    Step();
    EXPECT_TRUE(seen.empty()) << "a move without the button is no drag";

    input.QueueEvent(engine::MouseButtonEvent{engine::MouseButton::Left, true, {30.0f, 15.0f}});
    // The press and the move share a frame. The move from (30, 15) to (34, 18) is a delta of (4,
    // 3), which the processor turns into (-4, -3).
    input.QueueEvent(engine::MouseMoveEvent{{34.0f, 18.0f}});
    Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), (Vector2{-4.0f, -3.0f}));  // inverted by the processor
}

TEST_F(ActionTest, DisablingAMapCancelsItsActionsInProgressWithZero) {
    // The part names are capitalised here and lower case in other tests. Both are understood, as
    // the -1.0 below shows.
    Load({Map("Vehicle", {{"Horn", "Button", "", ""}, {"Steer", "PassThrough", "", ""}},
              {Binding("Horn", "<Keyboard>/h"), Binding("Steer", "1DAxis", "", true),
               Binding("Steer", "<Keyboard>/a", "Negative", false, true),
               Binding("Steer", "<Keyboard>/d", "Positive", false, true)})});
    auto& horn = Record("Vehicle/Horn");
    auto& steer = Record("Vehicle/Steer");
    Key(Key::H, true);
    Key(Key::A, true);
    Step();
    asset->FindActionMap("Vehicle")->Disable();
    Step(3);  // nothing more while off
    EXPECT_EQ(horn, (std::vector<std::string>{"started 1.00", "performed 1.00", "canceled 0.00"}));
    // The key is still down, so this is not a release, which for a pass-through action would read
    // "performed 0.00". Disabling ends the action with a canceled instead, so listeners see the
    // value return to zero.
    EXPECT_EQ(steer, (std::vector<std::string>{"performed -1.0", "canceled 0.00"}));
    // No new key event is queued after this. The action picks up the held key's state by itself.
    asset->FindActionMap("Vehicle")->Enable();
    Step();  // still held: acts at once
    EXPECT_EQ(horn.back(), "performed 1.00");
}

TEST_F(ActionTest, GamepadsAndOnScreenControlsFeedTheirPathsWithProcessors) {
    Load({Map("Vehicle", {{"Steer", "PassThrough", "", ""}, {"Throttle", "PassThrough", "", ""}},
              {Binding("Steer", "<Gamepad>/leftStick/x"),
               Binding("Throttle", "<Gamepad>/rightTrigger", "", false, false, "Invert")})});
    // The pad is added after the maps were loaded and enabled, so bindings must also find devices
    // that appear later.
    engine::Gamepad& pad = input.AddGamepad("Xbox Controller");
    input.QueueEvent(
        engine::GamepadAxisEvent{pad.deviceId(), engine::GamepadAxis::LeftStickX, -0.6f});
    Step();
    InputAction& steer = *asset->FindAction("Steer");
    EXPECT_FLOAT_EQ(steer.ReadValue<float>(), -0.6f);
    EXPECT_EQ(steer.activeDevice(), &pad);

    engine::OnScreenControls& screen = input.AddOnScreenControls();
    // The on-screen control writes to a gamepad path, so the same binding serves both. The
    // processor turns 0.5 into -0.5, and the active device is the on-screen one, not the pad.
    screen.SetValue("<Gamepad>/rightTrigger", 0.5f);
    Step();
    InputAction& throttle = *asset->FindAction("Throttle");
    EXPECT_FLOAT_EQ(throttle.ReadValue<float>(), -0.5f);
    EXPECT_EQ(throttle.activeDevice(), &screen);

    // The steer action last took its value from this pad. Its active device must be cleared, or it
    // would go on pointing at a removed device.
    input.RemoveDevice(pad.deviceId());
    EXPECT_EQ(steer.activeDevice(), nullptr) << "an unplugged pad is forgotten";
}

TEST_F(ActionTest, TheActionChangeNotificationNamesEveryPhase) {
    Load({Map("Vehicle", {{"Pause", "Button", "", ""}}, {Binding("Pause", "<Keyboard>/escape")})});
    std::vector<engine::InputActionChange> changes;
    const int id = input.AddActionChangeListener(
        [&](InputAction&, engine::InputActionChange change) { changes.push_back(change); });
    Key(Key::Escape, true);
    Key(Key::Escape, false);  // a tap inside one frame still counts
    Step(2);
    // The listener refers to a local vector, while the input system lives on in the fixture. It is
    // removed before that vector goes out of scope.
    input.RemoveActionChangeListener(id);
    EXPECT_EQ(changes,
              (std::vector<engine::InputActionChange>{engine::InputActionChange::ActionStarted,
                                                      engine::InputActionChange::ActionPerformed,
                                                      engine::InputActionChange::ActionCanceled}));
}

TEST_F(ActionTest, BrokenDefinitionsAreRefusedWithAReasonAndOddBindingsWarned) {
    std::string error;
    EXPECT_EQ(InputActionAsset::FromText("{", &error), nullptr);
    EXPECT_NE(error.find("not JSON"), std::string::npos);
    // Valid JSON, but without the list of maps. The reason must name what is absent.
    EXPECT_EQ(InputActionAsset::FromJson({{"name", "NoMaps"}}, &error), nullptr);
    EXPECT_NE(error.find("maps"), std::string::npos);

    // Holds four oddities: an unknown interaction, an unknown processor, an unknown key and a
    // binding to an action the map does not have. Each gives one warning, in that order, and the
    // asset still loads.
    Load({Map("Vehicle", {{"Horn", "Button", "Twirl", "Wobble"}},
              {Binding("Horn", "<Keyboard>/nosuchkey"), Binding("Honk", "<Keyboard>/h")})});
    const auto& warnings = asset->warnings();
    // Asserted rather than expected, because the lines below index the list.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("Twirl"), std::string::npos);
    EXPECT_NE(warnings[1].find("Wobble"), std::string::npos);
    EXPECT_NE(warnings[2].find("nosuchkey"), std::string::npos);
    EXPECT_NE(warnings[3].find("Honk"), std::string::npos);
}

TEST_F(ActionTest, AnAssetAttachesWhileItLives) {
    // The asset is never handed the input system, yet it is counted there once loaded and enabled.
    // Destroying it is enough to take it off again.
    Load({Map("Vehicle", {{"Horn", "Button", "", ""}}, {Binding("Horn", "<Keyboard>/h")})});
    EXPECT_EQ(input.attachedAssetCount(), 1u);
    asset.reset();
    EXPECT_EQ(input.attachedAssetCount(), 0u);
}

}  // namespace
