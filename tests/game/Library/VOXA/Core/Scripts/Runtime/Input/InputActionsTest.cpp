// The content definition "InputActions" as a live action set: its maps, actions, bindings and
// schemes in their order, the map wrappers' callback registration, and a definition missing a
// map or an action refused.
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSystem.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::InputActions;

// Loads the shipped action definition into InputActions and compares it with literal lists, so a
// reordering in the data fails as surely as a lost entry. Maps are flattened to rows of text,
// which lets one vector comparison cover count, order and content. The refusal test reads the same
// definition as plain JSON, cuts one entry out and hands the rest to the constructor or, through a
// file, to Load. The callback test registers logging receivers on the camera map, queues key
// events and steps the world, which is when the callbacks arrive.
std::vector<std::string> ActionNames(const engine::InputActionMap& map) {
    std::vector<std::string> names;
    for (const auto& action : map.actions()) {
        names.push_back(action->name());
    }
    return names;
}

// "action path" of every binding that is not a composite part, "  part path" for parts.
std::vector<std::string> Bindings(const engine::InputActionMap& map) {
    std::vector<std::string> rows;
    for (const engine::InputBinding& b : map.bindings()) {
        // A part goes by its own name and a composite head by its action, with the composite kind
        // as the path: "Steer 1DAxis" is followed by "  Negative <Keyboard>/a".
        rows.push_back(b.isPartOfComposite ? "  " + b.name + " " + b.path
                                           : b.action + " " + b.path);
    }
    return rows;
}

// An unreadable file and text that does not parse both give a default Json, with no failure
// reported here.
engine::Json ContentDefinition() {
    const auto text =
        engine::ReadFile(engine::Resources::ContentPath(InputActions::kDefinitionPath));
    return text ? engine::TryParse(*text).value_or(engine::Json()) : engine::Json();
}

// Each test gets its own KitWorld, built before the test body and destroyed after it, so the
// actions and receivers local to a body are gone before the world is.
class InputActionsTest : public ::testing::Test {
protected:
    testing_support::KitWorld kit;
};

TEST_F(InputActionsTest, TheDefinitionHasEveryMapActionAndSchemeInOrder) {
    const auto actions = InputActions::Load();
    // The checks below dereference the pointer, so a failed load has to end the test here.
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->asset().name(), "InputActions");
    // The streamed front() is evaluated only when the check fails, and then the list has an entry
    // to show.
    EXPECT_TRUE(actions->asset().warnings().empty()) << actions->asset().warnings().front();
    // Pause stands at index 10, which the refusal test erases by number; an action inserted before
    // it moves that index too.
    EXPECT_EQ(
        ActionNames(actions->Vehicle().Get()),
        (std::vector<std::string>{"Throttle", "Brake", "Steer", "Handbrake", "ShiftUp", "ShiftDown",
                                  "Horn", "Headlights", "Boost", "Reposition", "Pause", "Engine"}));
    EXPECT_EQ(ActionNames(actions->Camera().Get()),
              (std::vector<std::string>{"ChangePerspective", "CamClick", "ChangeTarget", "Look"}));
    EXPECT_EQ(ActionNames(actions->UI().Get()),
              (std::vector<std::string>{
                  "Navigate", "Select", "Back", "Point", "Click", "ScrollWheel", "MiddleClick",
                  "RightClick", "TrackedDevicePosition", "TrackedDeviceOrientation", "ChangeTab"}));
    EXPECT_EQ(actions->KeyboardScheme().bindingGroup, "Keyboard");
    EXPECT_EQ(actions->GamepadScheme().devices.at(0).devicePath, "<Gamepad>");
    EXPECT_TRUE(actions->TouchScheme().devices.empty());
    EXPECT_EQ(actions->controlSchemes().size(), 3u);
    // Loading selects no scheme: the mask stays unset until something sets it.
    EXPECT_FALSE(actions->bindingMask().has_value());

    // These samples cover the optional properties of an action: type, interactions, initial state
    // check and processors each have to survive the parse.
    const engine::InputAction& reposition = actions->Vehicle().Reposition;
    EXPECT_EQ(reposition.type(), engine::InputActionType::PassThrough);
    EXPECT_EQ(reposition.interactions(), "Hold");
    EXPECT_TRUE(actions->Camera().ChangeTarget.initialStateCheck());
    EXPECT_EQ(actions->Camera().Look.processors(), "InvertVector2");
}

// Rows are not grouped by action: the arrow keys and the stick for Steer come after Headlights,
// far from its A and D composite. Parts carry no action name in these rows and are tied to their
// composite by following it directly, so the order is part of the meaning.
TEST_F(InputActionsTest, VehicleBindingsComeInTheDefinitionsOrder) {
    const auto actions = InputActions::Load();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(Bindings(actions->Vehicle().Get()),
              (std::vector<std::string>{"Throttle <Keyboard>/w",
                                        "Throttle <Keyboard>/upArrow",
                                        "Throttle <Gamepad>/rightTrigger",
                                        "Brake <Keyboard>/s",
                                        "Brake <Keyboard>/downArrow",
                                        "Brake <Gamepad>/leftTrigger",
                                        "Steer 1DAxis",
                                        "  Negative <Keyboard>/a",
                                        "  Positive <Keyboard>/d",
                                        "Handbrake <Keyboard>/space",
                                        "Handbrake <Gamepad>/rightShoulder",
                                        "ShiftUp <Keyboard>/e",
                                        "ShiftUp <Gamepad>/buttonEast",
                                        "ShiftDown <Keyboard>/q",
                                        "ShiftDown <Gamepad>/buttonWest",
                                        "Horn <Keyboard>/h",
                                        "Horn <Gamepad>/leftStickPress",
                                        "Boost <Keyboard>/leftShift",
                                        "Boost <Gamepad>/buttonSouth",
                                        "Reposition <Keyboard>/r",
                                        "Reposition <Gamepad>/buttonNorth",
                                        "Pause <Keyboard>/escape",
                                        "Pause <Gamepad>/start",
                                        "Headlights <Keyboard>/l",
                                        "Headlights <Gamepad>/dpad/right",
                                        "Steer 1DAxis",
                                        "  Negative <Keyboard>/leftArrow",
                                        "  Positive <Keyboard>/rightArrow",
                                        "Steer <Gamepad>/leftStick/x",
                                        "Engine <Keyboard>/k"}));
    const auto camera = Bindings(actions->Camera().Get());
    // The fixed indices below need this size, so a shorter list stops the test before it is read
    // out of range.
    ASSERT_EQ(camera.size(), 21u);
    // The indices step over composite parts: the axis at 2 leaves rows 3 and 4 before the vector
    // at 5, and rows 6 to 9 lie between that and the stick at 10.
    EXPECT_EQ(camera[2], "ChangeTarget 1DAxis");
    EXPECT_EQ(camera[5], "Look 2DVector");
    EXPECT_EQ(camera[10], "Look <Gamepad>/rightStick");
    EXPECT_EQ(camera[11], "Look OneModifier");
    EXPECT_EQ(camera.back(), "CamClick <XRController>/trigger");
    const auto ui = Bindings(actions->UI().Get());
    EXPECT_EQ(ui.front(), "Navigate 2DVector");
    // Part names keep the case of the data, lower case here and capitalised in the vehicle map.
    EXPECT_EQ(ui.back(), "  positive <Keyboard>/e");
}

// Logs each camera callback as a word and a phase, so one list shows which receiver was called,
// for what and in which order.
struct Receiver final : VOXA::ICameraActions {
    std::vector<std::string> calls;
    void OnChangePerspective(const VOXA::ActionContext& c) override { Note("perspective", c); }
    void OnCamClick(const VOXA::ActionContext& c) override { Note("click", c); }
    void OnChangeTarget(const VOXA::ActionContext& c) override { Note("target", c); }
    void OnLook(const VOXA::ActionContext& c) override { Note("look", c); }
    // Canceled is the fallback: a context that is neither started nor performed is logged as
    // canceled.
    void Note(const char* what, const VOXA::ActionContext& c) {
        calls.push_back(std::string(what) + (c.started()     ? " started"
                                             : c.performed() ? " performed"
                                                             : " canceled"));
    }
};

TEST_F(InputActionsTest, ReceiversAreAddedOnceRemovedAndReplaced) {
    auto& input = engine::InputSystem::current();
    input.AddKeyboard();
    const auto actions = InputActions::Load();
    ASSERT_NE(actions, nullptr);
    Receiver first;
    Receiver second;
    auto& camera = actions->Camera();
    camera.AddCallbacks(&first);
    // Of the three calls only the first counts: the repeat and the null pointer are both ignored,
    // which leaves one receiver.
    camera.AddCallbacks(&first);  // once only
    camera.AddCallbacks(nullptr);
    EXPECT_EQ(camera.receiverCount(), 1);
    // The map is enabled after the registration, so the press of C below is the first input it can
    // pass on.
    camera.Enable();
    input.QueueEvent(engine::KeyEvent{engine::Key::C, true});
    kit.world.Step();
    // One press runs through two phases in a single step. A receiver registered twice would log
    // four entries here.
    EXPECT_EQ(first.calls,
              (std::vector<std::string>{"perspective started", "perspective performed"}));

    // C is still held while the receivers are swapped. The release therefore reaches the second
    // one as a lone canceled, and the first keeps its two entries.
    camera.SetCallbacks(&second);
    EXPECT_EQ(camera.receiverCount(), 1);
    input.QueueEvent(engine::KeyEvent{engine::Key::C, false});
    kit.world.Step();
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls, (std::vector<std::string>{"perspective canceled"}));
    // The receivers are declared after the actions and so are destroyed before them; with the last
    // one removed, no pointer to a dead receiver stays registered.
    camera.RemoveCallbacks(&second);
    EXPECT_EQ(camera.receiverCount(), 0);
}

TEST_F(InputActionsTest, ADefinitionMissingAMapOrAnActionIsRefused) {
    engine::Json withoutCamera = ContentDefinition();
    // A reference into the document, so the erase changes withoutCamera itself. Index 1 is the
    // Camera map, which the log check at the end confirms by name.
    auto& maps = withoutCamera["maps"];
    maps.erase(maps.begin() + 1);
    // The braces matter: as a statement, InputActions(withoutCamera) would declare a new variable
    // of that name and never read the JSON.
    EXPECT_THROW(InputActions{withoutCamera}, std::runtime_error);

    engine::Json withoutPause = ContentDefinition();
    auto& vehicleActions = withoutPause["maps"][0]["actions"];
    vehicleActions.erase(vehicleActions.begin() + 10);
    // Caught by hand because the message is checked too: it has to name the missing action.
    try {
        InputActions refused(withoutPause);
        ADD_FAILURE() << "a definition without \"Pause\" was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Pause"), std::string::npos);
    }

    const std::string path = (kit.world.dataFolder() / "broken.json").string();
    // Asserted because Load could also return null for a file that was never written, which would
    // prove nothing about the missing map.
    ASSERT_TRUE(engine::WriteFileAtomic(path, engine::DumpCompact(withoutCamera)));
    test::LogCapture log;
    // Given the same defect, the constructor throws, while Load returns null and logs a warning
    // that names the map. The capture is created first so that it sees the warning.
    EXPECT_EQ(InputActions::Load(path), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"Input actions unusable", "Camera"}));
}

}  // namespace
