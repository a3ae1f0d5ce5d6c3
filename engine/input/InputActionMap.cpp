/*
 * Ties the actions of one map to their bindings and drives them as a unit. AddAction takes
 * ownership of an action, Finish parses the texts and gives each action the indices of its
 * bindings, and Update then evaluates the actions in order while the map is enabled. Enable and
 * Disable change enabled_ before they tell the actions, so code called from an action already sees
 * the new state.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, hence the step through unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Only the text before a parenthesis counts, ignoring case: "1DAxis(minValue=-1)" becomes "1daxis"
// and gives Axis1D. Without a parenthesis find returns npos and substr takes the whole path.
InputBinding::Composite CompositeOf(std::string_view path) {
    const std::string kind = Lower(path.substr(0, path.find('(')));
    if (kind == "1daxis" || kind == "axis") {
        return InputBinding::Composite::Axis1D;
    }
    if (kind == "2dvector" || kind == "dpad") {
        return InputBinding::Composite::Vector2D;
    }
    if (kind == "onemodifier" || kind == "buttonwithonemodifier") {
        return InputBinding::Composite::OneModifier;
    }
    return InputBinding::Composite::None;
}

// A part name is valid only within its own kind of composite: "up" is Up in a Vector2D but None in
// an Axis1D. Under an unknown composite every part is None, so each part is reported as well as
// the head.
InputBinding::Part PartOf(InputBinding::Composite composite, std::string_view name) {
    using Part = InputBinding::Part;
    const std::string part = Lower(name);
    switch (composite) {
        case InputBinding::Composite::Axis1D:
            return part == "negative"   ? Part::Negative
                   : part == "positive" ? Part::Positive
                                        : Part::None;
        case InputBinding::Composite::Vector2D:
            return part == "up"      ? Part::Up
                   : part == "down"  ? Part::Down
                   : part == "left"  ? Part::Left
                   : part == "right" ? Part::Right
                                     : Part::None;
        case InputBinding::Composite::OneModifier:
            return part == "modifier"                      ? Part::Modifier
                   : part == "binding" || part == "button" ? Part::Binding
                                                           : Part::None;
        case InputBinding::Composite::None:
            return Part::None;
    }
    return Part::None;
}

}  // namespace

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

// Actions are held by pointer, so the returned reference stays good when the vector grows.
InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    action->map_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

void InputActionMap::Finish(std::vector<std::string>& problems) {
    // Actions go first because the binding loop looks at interaction_ to decide whether a
    // binding's own interaction is needed.
    for (auto& action : actions_) {
        action->interaction_ = InputInteraction::Parse(action->interactions_, &problems);
        action->processorList_ = InputProcessor::ParseList(action->processors_, &problems);
    }
    // These two carry a composite's head over to the parts that follow. With a "2DVector" head for
    // "Move" at index 0 and its parts at 1 to 4, all five indices end up in the bindings_ of
    // "Move".
    InputAction* compositeAction = nullptr;
    InputBinding::Composite compositeKind = InputBinding::Composite::None;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        InputBinding& binding = bindings_[i];
        binding.processorList = InputProcessor::ParseList(binding.processors, &problems);
        if (binding.isComposite) {
            binding.composite = CompositeOf(binding.path);
            compositeKind = binding.composite;
            if (binding.composite == InputBinding::Composite::None) {
                problems.push_back(name_ + ": unknown composite '" + binding.path + "'");
            }
        } else if (binding.isPartOfComposite) {
            binding.part = PartOf(compositeKind, binding.name);
            if (binding.part == InputBinding::Part::None) {
                problems.push_back(name_ + ": unknown composite part '" + binding.name + "'");
            }
        }
        // The path of a composite's head names a kind, not a control, so it is not parsed as one.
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
            // A plain binding ends the composite, so a stray part after it feeds no action.
            compositeAction = binding.isComposite ? action : nullptr;
            if (action == nullptr) {
                problems.push_back(name_ + ": binding '" + binding.path +
                                   "' names no action of the map ('" + binding.action + "')");
            }
        }
        if (action != nullptr) {
            // An index into this map's bindings_, whose order must not change from here on.
            action->bindings_.push_back(static_cast<int>(i));
            // A binding's own interaction stands in for an action without one (pass-through
            // actions pass their values on as they come).
            if (!binding.isPartOfComposite &&
                action->interaction_.kind == InputInteraction::Kind::None &&
                action->type_ != InputActionType::PassThrough && !binding.interactions.empty()) {
                // The first binding that yields an interaction wins: kind is then no longer None,
                // and the texts of later bindings are passed over.
                action->interaction_ = InputInteraction::Parse(binding.interactions, &problems);
            }
        }
    }
}

void InputActionMap::Enable() {
    // A repeated call does nothing, so actions already under way are not enabled a second time.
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
    // Cleared before the actions are cancelled, so an Update loop that is running stops at its
    // next check.
    enabled_ = false;
    // Null when the map has no asset or the asset is not attached; the actions are still disabled.
    InputSystem* input = asset_ ? asset_->inputSystem() : nullptr;
    const double now = Time::unscaledTime();
    for (auto& action : actions_) {
        action->Disable(input, now);
    }
}

void InputActionMap::Update(InputSystem& input, const InputDeviceSet& devices, double now,
                            const std::string* bindingMask) {
    // enabled_ is tested again before each action, so disabling the map during one action's update
    // keeps the rest from running in that frame.
    for (std::size_t i = 0; i < actions_.size() && enabled_; ++i) {
        actions_[i]->Update(input, devices, now, bindingMask);
    }
}

// Actions remember their device by plain pointer; any that point at this one are cleared, matched
// by address.
void InputActionMap::ForgetDevice(const InputDevice& device) {
    for (auto& action : actions_) {
        if (action->device_ == &device) {
            action->device_ = nullptr;
        }
    }
}

}  // namespace engine
