#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputActionMap::InputActionMap(std::string name, std::string id)
    : name_(std::move(name)), id_(std::move(id)) {}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : actions_) {
        if (action->name() == name) {
            return action.get();
        }
    }
    return nullptr;
}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    action->map_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

void InputActionMap::Finish(std::vector<std::string>& problems) {
    for (auto& action : actions_) {
        action->interaction_ = InputInteraction::Parse(action->interactions_, &problems);
        action->processorList_ = InputProcessor::ParseList(action->processors_, &problems);
    }
    InputAction* compositeAction = nullptr;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        InputBinding& binding = bindings_[i];
        binding.processorList = InputProcessor::ParseList(binding.processors, &problems);
        if (!binding.isComposite) {
            std::string problem;
            binding.control = InputControlPath::Parse(binding.path, &problem);
            if (!problem.empty()) {
                problems.push_back(name_ + ": " + problem);
            }
        }
        InputAction* action = nullptr;
        if (binding.isPartOfComposite) {
            action = compositeAction;  // parts feed their composite's action
        } else {
            action = FindAction(binding.action);
            compositeAction = binding.isComposite ? action : nullptr;
            if (action == nullptr) {
                problems.push_back(name_ + ": binding '" + binding.path +
                                   "' names no action of the map ('" + binding.action + "')");
            }
        }
        if (action != nullptr) {
            action->bindings_.push_back(static_cast<int>(i));
            // A binding's own interaction stands in for an action without one (pass-through
            // actions pass their values on as they come).
            if (!binding.isPartOfComposite &&
                action->interaction_.kind == InputInteraction::Kind::None &&
                action->type_ != InputActionType::PassThrough && !binding.interactions.empty()) {
                action->interaction_ = InputInteraction::Parse(binding.interactions, &problems);
            }
        }
    }
}

void InputActionMap::Enable() {
    if (enabled_) {
        return;
    }
    enabled_ = true;
    for (auto& action : actions_) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    if (!enabled_) {
        return;
    }
    enabled_ = false;
    InputSystem* input = asset_ ? asset_->inputSystem() : nullptr;
    const double now = Time::unscaledTime();
    for (auto& action : actions_) {
        action->Disable(input, now);
    }
}

void InputActionMap::Update(InputSystem& input, double now, const std::string* bindingMask) {
    for (std::size_t i = 0; i < actions_.size() && enabled_; ++i) {
        actions_[i]->Update(input, now, bindingMask);
    }
}

void InputActionMap::ForgetDevice(const InputDevice& device) {
    for (auto& action : actions_) {
        if (action->device_ == &device) {
            action->device_ = nullptr;
        }
    }
}

}  // namespace engine
