/*
 * Turns a parsed JSON definition into an action set whose maps and actions are looked up by name
 * once, while it is being built. Load() reads and parses the text, the constructor builds the
 * asset and then one wrapper per map, and each wrapper resolves its actions through ActionOf. A
 * missing name thus surfaces at load time as an exception that Load() turns into a warning and a
 * null result. Control schemes are the exception: they are looked up on first use. The wrappers
 * point into the asset, so it must outlive them.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputActions.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace VOXA {
namespace {

// Gives a reference instead of a pointer, so the wrappers need no null checks; an absent map ends
// the construction here.
engine::InputActionMap& MapOf(const engine::InputActionAsset& asset, const char* name) {
    engine::InputActionMap* map = asset.FindActionMap(name);
    if (map == nullptr) {
        throw std::runtime_error(std::string("the input actions have no map \"") + name + "\"");
    }
    return *map;
}

engine::InputAction& ActionOf(const engine::InputActionMap& map, const char* name) {
    engine::InputAction* action = map.FindAction(name);
    if (action == nullptr) {
        throw std::runtime_error("the input map \"" + map.name() + "\" has no action \"" + name +
                                 "\"");
    }
    return *action;
}

}  // namespace

// The table handed to the base pairs each action with the receiver method that AddCallbacks
// subscribes, so a name beside the wrong method would misroute input without any error. The base
// is initialized before the reference members, and a braced list is evaluated left to right, so
// the first missing action in table order is the one named in the exception. A new action needs a
// table row, a reference member and a method in the receiver interface.
InputActions::VehicleActions::VehicleActions(engine::InputActionMap& map)
    : ActionMapWrapper(map, {{&ActionOf(map, "Throttle"), &IVehicleActions::OnThrottle},
                             {&ActionOf(map, "Brake"), &IVehicleActions::OnBrake},
                             {&ActionOf(map, "Steer"), &IVehicleActions::OnSteer},
                             {&ActionOf(map, "Handbrake"), &IVehicleActions::OnHandbrake},
                             {&ActionOf(map, "ShiftUp"), &IVehicleActions::OnShiftUp},
                             {&ActionOf(map, "ShiftDown"), &IVehicleActions::OnShiftDown},
                             {&ActionOf(map, "Horn"), &IVehicleActions::OnHorn},
                             {&ActionOf(map, "Headlights"), &IVehicleActions::OnHeadlights},
                             {&ActionOf(map, "Boost"), &IVehicleActions::OnBoost},
                             {&ActionOf(map, "Reposition"), &IVehicleActions::OnReposition},
                             {&ActionOf(map, "Pause"), &IVehicleActions::OnPause},
                             {&ActionOf(map, "Engine"), &IVehicleActions::OnEngine}}),
      Throttle(ActionOf(map, "Throttle")),
      Brake(ActionOf(map, "Brake")),
      Steer(ActionOf(map, "Steer")),
      Handbrake(ActionOf(map, "Handbrake")),
      ShiftUp(ActionOf(map, "ShiftUp")),
      ShiftDown(ActionOf(map, "ShiftDown")),
      Horn(ActionOf(map, "Horn")),
      Headlights(ActionOf(map, "Headlights")),
      Boost(ActionOf(map, "Boost")),
      Reposition(ActionOf(map, "Reposition")),
      Pause(ActionOf(map, "Pause")),
      Engine(ActionOf(map, "Engine")) {}

// The reference members bind to the same action objects as the table rows, so polling Look and
// receiving OnLook concern one action.
InputActions::CameraActions::CameraActions(engine::InputActionMap& map)
    : ActionMapWrapper(map,
                       {{&ActionOf(map, "ChangePerspective"), &ICameraActions::OnChangePerspective},
                        {&ActionOf(map, "CamClick"), &ICameraActions::OnCamClick},
                        {&ActionOf(map, "ChangeTarget"), &ICameraActions::OnChangeTarget},
                        {&ActionOf(map, "Look"), &ICameraActions::OnLook}}),
      ChangePerspective(ActionOf(map, "ChangePerspective")),
      CamClick(ActionOf(map, "CamClick")),
      ChangeTarget(ActionOf(map, "ChangeTarget")),
      Look(ActionOf(map, "Look")) {}

InputActions::UIActions::UIActions(engine::InputActionMap& map)
    : ActionMapWrapper(
          map,
          {{&ActionOf(map, "Navigate"), &IUIActions::OnNavigate},
           {&ActionOf(map, "Select"), &IUIActions::OnSelect},
           {&ActionOf(map, "Back"), &IUIActions::OnBack},
           {&ActionOf(map, "Point"), &IUIActions::OnPoint},
           {&ActionOf(map, "Click"), &IUIActions::OnClick},
           {&ActionOf(map, "ScrollWheel"), &IUIActions::OnScrollWheel},
           {&ActionOf(map, "MiddleClick"), &IUIActions::OnMiddleClick},
           {&ActionOf(map, "RightClick"), &IUIActions::OnRightClick},
           {&ActionOf(map, "TrackedDevicePosition"), &IUIActions::OnTrackedDevicePosition},
           {&ActionOf(map, "TrackedDeviceOrientation"), &IUIActions::OnTrackedDeviceOrientation},
           {&ActionOf(map, "ChangeTab"), &IUIActions::OnChangeTab}}),
      Navigate(ActionOf(map, "Navigate")),
      Select(ActionOf(map, "Select")),
      Back(ActionOf(map, "Back")),
      Point(ActionOf(map, "Point")),
      Click(ActionOf(map, "Click")),
      ScrollWheel(ActionOf(map, "ScrollWheel")),
      MiddleClick(ActionOf(map, "MiddleClick")),
      RightClick(ActionOf(map, "RightClick")),
      TrackedDevicePosition(ActionOf(map, "TrackedDevicePosition")),
      TrackedDeviceOrientation(ActionOf(map, "TrackedDeviceOrientation")),
      ChangeTab(ActionOf(map, "ChangeTab")) {}

// An exception from any wrapper leaves no half-built set behind: the members made so far are
// destroyed in reverse order of declaration, the wrappers before the asset they refer to.
InputActions::InputActions(const engine::Json& definition) {
    std::string error;
    asset_ = engine::InputActionAsset::FromJson(definition, &error);
    if (!asset_) {
        throw std::runtime_error("the input actions cannot be read: " + error);
    }
    vehicle_ = std::make_unique<VehicleActions>(MapOf(*asset_, "Vehicle"));
    camera_ = std::make_unique<CameraActions>(MapOf(*asset_, "Camera"));
    ui_ = std::make_unique<UIActions>(MapOf(*asset_, "UI"));
    // Kept as a member because begin() and end() are separate calls and must walk the same vector;
    // actions() hands out a new one each time.
    actionList_ = asset_->actions();
}

std::unique_ptr<InputActions> InputActions::Load() {
    return Load(engine::Resources::ContentPath(kDefinitionPath));
}

std::unique_ptr<InputActions> InputActions::Load(const std::string& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    std::string error;
    // Unreadable text skips the parse and leaves json empty too, so one test covers both failures
    // and the message tells them apart by whether text is set.
    const std::optional<engine::Json> json = text ? engine::TryParse(*text, &error) : std::nullopt;
    if (!json) {
        engine::Log::Warning("Input actions unusable, the player has no controls: " + path +
                             (text ? " is not JSON (" + error + ")" : " cannot be read"));
        return nullptr;
    }
    // Only std::runtime_error becomes a warning and a null result; other exceptions, such as a
    // failed allocation, pass on to the caller.
    try {
        auto actions = std::make_unique<InputActions>(*json);
        for (const std::string& warning : actions->asset().warnings()) {
            engine::Log::Warning("Input actions: " + warning);
        }
        return actions;
    } catch (const std::runtime_error& e) {
        engine::Log::Warning(std::string("Input actions unusable, the player has no controls: ") +
                             e.what());
        return nullptr;
    }
}

// The index is a cache slot owned by the caller, where -1 means not found yet. A successful search
// is remembered, while a failed one leaves the slot negative, so the next call searches again and
// throws again. The slots are mutable so that the const accessors can fill them.
const engine::InputControlScheme& InputActions::Scheme(const char* name, int& index) const {
    if (index < 0) {
        index = asset_->FindControlSchemeIndex(name);
    }
    if (index < 0) {
        throw std::runtime_error(std::string("the input actions have no control scheme \"") + name +
                                 "\"");
    }
    return asset_->controlSchemes()[static_cast<std::size_t>(index)];
}

const engine::InputControlScheme& InputActions::KeyboardScheme() const {
    return Scheme("Keyboard", keyboardSchemeIndex_);
}
const engine::InputControlScheme& InputActions::GamepadScheme() const {
    return Scheme("Gamepad", gamepadSchemeIndex_);
}
const engine::InputControlScheme& InputActions::TouchScheme() const {
    return Scheme("Touch", touchSchemeIndex_);
}

// Switches the maps off while the asset still exists, then drops the wrappers and the action list
// before the asset, since both hold pointers into it. A second call finds everything empty and
// does nothing.
void InputActions::Dispose() {
    if (asset_) {
        asset_->Disable();
    }
    vehicle_.reset();
    camera_.reset();
    ui_.reset();
    actionList_.clear();
    asset_.reset();
}

}  // namespace VOXA
