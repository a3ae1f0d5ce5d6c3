#pragma once
// A named set of actions with their bindings, enabled and disabled as one (the game switches
// whole maps with its input modes). Built from a definition by InputActionAsset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

class InputActionMap {
public:
    InputActionMap(std::string name, std::string id);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset* asset() const { return asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // By name, case-sensitively; null when missing.
    InputAction* FindAction(std::string_view name) const;

    bool enabled() const { return enabled_; }
    void Enable();
    // Cancels every action in progress (its callbacks see a canceled phase reading zero).
    void Disable();

private:
    friend class InputActionAsset;
    friend class InputAction;

    InputAction& AddAction(std::unique_ptr<InputAction> action);
    // Compiles the bindings and hands each action its binding indices; problems are appended.
    void Finish(std::vector<std::string>& problems);
    void Update(InputSystem& input, const InputDeviceSet& devices, double now,
                const std::string* bindingMask);
    void ForgetDevice(const InputDevice& device);

    std::string name_;
    std::string id_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
};

}  // namespace engine
