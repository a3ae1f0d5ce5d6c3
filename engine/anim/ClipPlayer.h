#pragma once
// Plays animation clips on its object tree, each clip under a name as a ClipState. Play(name)
// starts one clip from its beginning and stops the others; several states may be enabled at
// once and blend by weight. Each evaluation (LateUpdate, or the physics step) advances the
// enabled states by the frame's time times their speed, calls the events they pass and writes
// the blended pose. A Once state that reaches its end stops there, leaving its last pose.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/ClipState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class ClipPlayer : public Behaviour {
public:
    ClipPlayer() = default;
    // A copy has states of its own, at the source's times.
    ClipPlayer(const ClipPlayer& other);

    // Play the default clip when the object starts.
    bool playAutomatically = true;
    // Animate also when no camera sees the object (the headless engine has no culling; kept so
    // scene data can say it).
    bool alwaysAnimate = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Adds the clip under name, replacing a clip of that name (its state starts afresh).
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }

    // The default clip, played by Play() (added under its own name when missing).
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    // Starts the named state from 0 and stops every other; false (nothing changes) when there
    // is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    std::weak_ptr<ClipState> GetState(const std::string& name) const;

    // Writes the pose of the enabled states at their current times, now.
    void Sample();
    // Advances by deltaTime (already scaled as wanted) and writes the pose.
    void Evaluate(float deltaTime);

    void AddEventHandler(std::string functionName, AnimationEventHandlers::Handler handler) {
        events_.Add(std::move(functionName), std::move(handler));
    }

    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    ClipState* Find(const std::string& name) const;

    std::vector<std::shared_ptr<ClipState>> states_;
    std::shared_ptr<const AnimationClip> clip_;
    AnimationEventHandlers events_;
};

}  // namespace engine
