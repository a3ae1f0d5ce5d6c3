#pragma once
// The engine facility that runs tweens (see Tween.h): it keeps every tween that is not part of
// a sequence and, at the start of each frame (the systems' frame-start step, before Update),
// moves each by the frame's scaled delta, or its real delta for real-time tweens, then drops
// the ones that ended. TweenCore is the shared state behind a Tween handle; game code uses
// Tween and Sequence, not these.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Tween.h"

namespace engine {

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    double duration = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;
    bool relative = false;
    bool hasTarget = false;
    Ref<Object> target;
    const Object* targetKey = nullptr;
    // The game object of a component target, so that killing by the object finds it too.
    const Object* ownerKey = nullptr;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    // Part of a sequence: the sequence moves it, the system does not.
    bool nested = false;
    // Time since the tween began, its delay included.
    double elapsed = 0.0;
    int loopsDone = 0;

    void SetTargetObject(const Object& object);
    bool TargetLost() const { return hasTarget && !target; }
    bool Matches(const Object& object) const { return targetKey == &object || ownerKey == &object; }
    double FullDuration() const;
    float Eased(float fraction) const;

    // Moves to a time since the start, running the callbacks for what it passes; a jump moves
    // without callbacks (a sequence rewinding what it holds).
    void Goto(double to, bool jump);
    // One frame of a stand-alone tween.
    void Step(double deltaSeconds);
    void Complete();
    void Kill(bool complete);

    // Reads the start value.
    virtual void Startup() {}
    // Shows the tween at a fraction of one loop (mirrored already for a backward yoyo pass).
    virtual void Render(float fraction, bool jump) = 0;
    // Back to the start of a loop without callbacks.
    virtual void Rewind() {}
    virtual void ForEachChild(const std::function<void(TweenCore&)>& /*visit*/) {}
};

// A value read at the start and written at every step.
template <class V>
struct ValueTween final : TweenCore {
    std::function<V()> get;
    std::function<void(const V&)> set;
    std::function<V(const V&, const V&, float)> interpolate;
    V endValue{};
    V from{};
    V to{};

    void Startup() override {
        from = get();
        to = relative ? from + endValue : endValue;
    }
    void Render(float fraction, bool /*jump*/) override {
        if (!TargetLost()) {
            set(interpolate(from, to, Eased(fraction)));
        }
    }
};

// A tween with no value: delayed calls and sequence intervals.
struct EmptyTween final : TweenCore {
    void Render(float /*fraction*/, bool /*jump*/) override {}
};

}  // namespace detail

class TweenSystem final : public System {
public:
    static TweenSystem& Get();
    static TweenSystem* Find();

    void OnFrameStart() override;
    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Every tween not inside a sequence, alive or not yet dropped.
    const std::vector<std::shared_ptr<detail::TweenCore>>& tweens() const { return tweens_; }
    // Calls visit for every live tween, those inside sequences too.
    void ForEachTween(const std::function<void(detail::TweenCore&)>& visit);

    Ease defaultEase = Ease::OutQuad;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
