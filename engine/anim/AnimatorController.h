#pragma once
// The state machine an Animator runs, as a shared read-only asset: parameters with their
// defaults, states by name (each with a length, a loop flag, a speed, an optional clip and
// timed events, or a blend tree mixing clips by a parameter), and transitions between states (from
// one state, or from any state) taken when their conditions hold and, where asked, once the state
// has played to its exit time. The first state added is the default unless another is named.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BlendTree.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    // Seconds; the clip's length when the state has a clip, the blend tree's when it has one
    // with clips.
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::shared_ptr<const AnimationClip> motion;
    // Instead of a clip: the children of the tree blended by their parameters (a state with
    // both plays the clip).
    std::shared_ptr<const BlendTree> blendTree;
    // In seconds of the state, beside the clip's own events.
    std::vector<AnimationEvent> events;

    float Length() const {
        if (motion) {
            return motion->length();
        }
        if (blendTree && blendTree->length() > 0.0f) {
            return blendTree->length();
        }
        return length;
    }
};

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // Empty: from any state (checked before the current state's own transitions).
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Taken only when the source passes exitTime (normalized; for a looping source, the same
    // fraction of any pass). A transition with neither conditions nor exit time is never taken.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Cross-fade length: seconds, or a fraction of the source's length when not fixed.
    float duration = 0.25f;
    bool hasFixedDuration = true;
    // Where the destination starts, normalized.
    float offset = 0.0f;
    // Any-state transitions only: may it restart the state it leads to.
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    AnimatorControllerParameter& AddParameter(std::string name,
                                              AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, float length = 1.0f, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);

    const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

    const AnimatorState* FindState(const std::string& name) const;
    const std::string& defaultState() const;
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

private:
    std::string name_;
    // Deques: what Add* returned stays valid while more is added.
    std::deque<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
