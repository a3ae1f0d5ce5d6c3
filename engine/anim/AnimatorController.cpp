/*
 * Fills the controller's lists and finds states by exact name.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

// Adding a known name again changes its type but keeps the defaults set so far.
AnimatorControllerParameter& AnimatorController::AddParameter(
    std::string name, AnimatorControllerParameterType type) {
    for (AnimatorControllerParameter& existing : parameters_) {
        if (existing.name == name) {
            existing.type = type;
            return existing;
        }
    }
    parameters_.push_back({std::move(name), type});
    return parameters_.back();
}

// For a known name only length and loop are replaced; its speed, clip and events stay.
AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    for (AnimatorState& existing : states_) {
        if (existing.name == name) {
            existing.length = length;
            existing.loop = loop;
            return existing;
        }
    }
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    states_.push_back(std::move(state));
    return states_.back();
}

// No merging here: each call adds one more, and Animator tries them in the order added.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transitions_.push_back(std::move(transition));
    return transitions_.back();
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& state : states_) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// A default that names no state is returned as it is, without falling back to the first.
const std::string& AnimatorController::defaultState() const {
    if (!defaultState_.empty() || states_.empty()) {
        return defaultState_;
    }
    return states_.front().name;
}

}  // namespace engine
