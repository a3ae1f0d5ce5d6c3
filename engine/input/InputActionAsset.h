#pragma once
// An action definition made live: its maps, actions, bindings and control schemes read from
// the JSON action-asset layout ({"name", "maps": [{"name", "id", "actions": [{"name", "type",
// "id", "expectedControlType", "processors", "interactions", "initialStateCheck"}],
// "bindings": [{"name", "id", "path", "interactions", "processors", "groups", "action",
// "isComposite", "isPartOfComposite"}]}], "controlSchemes": [{"name", "bindingGroup",
// "devices": [{"devicePath", "isOptional", "isOR"}]}]}). While it lives it is evaluated by the
// running engine's input system once a frame; destroying it detaches it. Maps and actions are
// found by name (ids are kept but never looked up).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

class InputSystem;

class InputActionAsset {
public:
    // The definition's asset, or null with the reason in `error`. Problems that leave the rest
    // usable (an unknown control, processor or interaction, a binding to no action) are kept
    // in warnings().
    static std::unique_ptr<InputActionAsset> FromJson(const Json& json, std::string* error);
    static std::unique_ptr<InputActionAsset> FromText(std::string_view text, std::string* error);

    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name searched in every map in order.
    InputAction* FindAction(std::string_view nameOrPath) const;
    // Index of the scheme with that name, -1 when none.
    int FindControlSchemeIndex(std::string_view name) const;
    // The first binding (of any map) whose path is `path`, or null.
    const InputBinding* FindBinding(std::string_view path) const;
    bool Contains(const InputAction& action) const;
    // Every binding of every map, in map order.
    std::vector<const InputBinding*> bindings() const;
    // Every action of every map, in map order.
    std::vector<InputAction*> actions() const;

    // When set, only bindings in this group are live (none: every binding is).
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }
    // When set, the devices the asset is meant for (kept for the game; bindings read any).
    const std::optional<std::vector<int>>& devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<int>> deviceIds) { devices_ = std::move(deviceIds); }

    void Enable();
    void Disable();

    InputSystem* inputSystem() const { return system_; }

private:
    friend class InputSystem;
    friend class InputActionMap;
    friend class InputAction;
    InputActionAsset() = default;

    void Update(InputSystem& input, const InputDeviceSet& devices, double now);
    void ForgetDevice(const InputDevice& device);

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::vector<std::string> warnings_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<int>> devices_;
    InputSystem* system_ = nullptr;
};

}  // namespace engine
