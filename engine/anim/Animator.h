#pragma once
// Runs an AnimatorController on its object: parameters (float with optional damping, int, bool,
// trigger), one playing state with an optional cross-fade into a next one, transitions taken
// from the controller, timed events called by name, and the pose of the states' clips (or of
// their blend trees, mixed by the parameters) written to the object tree (then the rig of a
// RigBuilder on the same object). It advances every LateUpdate on scaled or real time, or in the
// physics step, by the frame's time times speed. Play and CrossFade act at once. A disabled
// animator stands still and keeps its state.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other) = default;

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Parameters go back to their defaults and the default state starts at 0.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // A stable id for a parameter or state name.
    static int StringToHash(std::string_view name);

    // Unknown names and names of another type are ignored, with a warning once per name.
    void SetFloat(std::string_view name, float value);
    // Moves the value towards `value` as a critically damped spring that gets there in about
    // dampTime seconds, by one step of deltaTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(int id, float value);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetTrigger(int id);
    void ResetTrigger(int id);

    bool HasState(const std::string& name) const;
    // Switches to the state at normalizedTime; the default (-infinity) starts a different
    // state from 0 and leaves the current one where it is.
    void Play(const std::string& stateName,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Cross-fades into the state over a fraction of the current state's length / seconds.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float transitionSeconds,
                              float normalizedTimeOffset = 0.0f);

    // The state being left during a cross-fade; empty without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The state being entered during a cross-fade; empty otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return inTransition_; }

    void AddEventHandler(std::string functionName, AnimationEventHandlers::Handler handler) {
        events_.Add(std::move(functionName), std::move(handler));
    }

    // Advances by deltaTime (times speed), takes transitions, calls events, writes the pose.
    void Evaluate(float deltaTime);

    void LateUpdate() override;
    void FixedUpdate() override;

private:
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
        float velocity = 0.0f;  // of the damped float
    };
    struct Playing {
        const AnimatorState* state = nullptr;  // inside controller_, which we keep alive
        float time = 0.0f;                     // seconds since the state began, unwrapped
        float lastTime = 0.0f;
        bool fresh = true;
        float Normalized() const;
    };

    // By hash; label names it in the warning (the name, or the id in decimal). Bool access
    // also reaches triggers.
    Parameter* Find(int hash, std::string_view label, AnimatorControllerParameterType type);
    const Parameter* Find(int hash, std::string_view label,
                          AnimatorControllerParameterType type) const;
    void Warn(const std::string& what) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    void Advance(Playing& playing, float deltaTime, std::vector<AnimationEvent>& passed);
    bool Ready(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void StartFade(const AnimatorState& to, float seconds, float normalizedOffset);
    void WritePose();
    void EvaluateRig();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    float exitFrom_ = 0.0f;  // normalized time of the current state before this step
    mutable std::vector<std::string> warned_;
    AnimationEventHandlers events_;
};

}  // namespace engine
