/*
 * Moves tweens through delay, loops and ease, and keeps the list of running ones. In each frame
 * OnFrameStart gives a delta to Step, which adds it to elapsed and hands the new time to Goto;
 * Goto works out the loop and the fraction, and Render shows them. Completing a tween of finite
 * length takes the same path, straight to the full duration. Callbacks run in the middle of this
 * and may kill the tween or add others, so killed is tested again on the way.
 */
#include "engine/ui/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace detail {
namespace {

// Frame times summed in floating point land a hair short of a whole duration.
constexpr double kEpsilon = 1e-6;
// An endless loop of a tiny duration must not spin through millions of loops in one frame.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

// The raw keys serve only to compare addresses in Matches; the Ref tells whether the object still
// exists. Clearing ownerKey first leaves no old owner to match when the new target is not a
// component.
void TweenCore::SetTargetObject(const Object& object) {
    hasTarget = true;
    target = const_cast<Object*>(&object);
    targetKey = &object;
    ownerKey = nullptr;
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        ownerKey = &component->gameObject();
    }
}

double TweenCore::FullDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay + duration * loops;
}

// A custom curve is not asked at the ends, so a loop starts and finishes exactly on its two
// values; in between its result is not clamped.
float TweenCore::Eased(float fraction) const {
    if (curve) {
        return fraction <= 0.0f ? 0.0f : fraction >= 1.0f ? 1.0f : curve(fraction);
    }
    return EvaluateEase(ease, fraction);
}

// With delay 1, duration 2 and 3 yoyo loops, going to 4.5 gives active 3.5, so loopIndex 1 and
// position 1.5; that pass runs backward, so the fraction 0.75 becomes 0.25.
void TweenCore::Goto(double to, bool jump) {
    const double full = FullDuration();
    to = std::max(0.0, to);
    if (loops >= 0) {
        to = std::min(to, full);
    }
    // Going back into the delay after the start shows the start value again and forgets the loops
    // done.
    if (to + kEpsilon < delay) {
        if (started) {
            loopsDone = 0;
            completed = false;
            Render(0.0f, jump);
        }
        elapsed = to;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (!jump && onStart) {
            onStart();
        }
        if (killed) {
            return;
        }
    }
    const double active = std::max(0.0, to - delay);
    const bool reachedEnd = loops >= 0 && to >= full - kEpsilon;
    int loopIndex = 0;
    double position = 0.0;
    if (duration <= 0.0) {
        loopIndex = loops < 0 ? 0 : std::max(0, loops - 1);
    } else if (reachedEnd) {
        // At the very end the division would open a loop past the last one: in the example above,
        // time 7 would give loopIndex 3. The last loop, 2, is shown at its full length instead.
        loopIndex = std::max(0, loops - 1);
        position = duration;
    } else {
        const double loopsIn = std::floor((active + kEpsilon) / duration);
        loopIndex = static_cast<int>(std::min(loopsIn, 1e9));
        position = std::max(0.0, active - loopIndex * duration);
    }
    const int passed = reachedEnd ? std::max(loops, 0) : loopIndex;
    int wraps = 0;
    while (loopsDone < passed) {
        if (wraps++ >= kMaxLoopsPerStep) {
            loopsDone = passed;
            break;
        }
        const int ended = loopsDone;
        const bool endedBackward = loopType == LoopType::Yoyo && ended % 2 == 1;
        // The loop that ended is shown at its end before the next begins.
        if (!(reachedEnd && ended == passed - 1)) {
            Render(endedBackward ? 0.0f : 1.0f, jump);
            if (loopType == LoopType::Restart) {
                Rewind();
            }
        }
        ++loopsDone;
        if (!jump && onStepComplete) {
            onStepComplete();
        }
        if (killed) {
            return;
        }
    }
    // Going to an earlier time lowers the count, so loops played again call onStepComplete again.
    loopsDone = std::min(loopsDone, passed);

    const bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    float fraction = 1.0f;
    if (duration > 0.0) {
        fraction = static_cast<float>(std::clamp(position / duration, 0.0, 1.0));
    }
    if (backward) {
        fraction = 1.0f - fraction;
    }
    Render(fraction, jump);
    elapsed = to;
    if (killed) {
        return;
    }
    if (!jump && onUpdate) {
        onUpdate();
    }
    if (reachedEnd) {
        if (!completed) {
            completed = true;
            if (!jump && onComplete) {
                onComplete();
            }
        }
    } else {
        completed = false;
    }
}

// The target is checked before playing, so a paused tween whose target is gone is still killed and
// dropped.
void TweenCore::Step(double deltaSeconds) {
    if (killed) {
        return;
    }
    if (TargetLost()) {
        killed = true;  // silently: the object it moved is gone
        return;
    }
    if (!playing) {
        return;
    }
    Goto(elapsed + deltaSeconds, false);
    if (completed && !killed) {
        Kill(false);
    }
}

// An endless tween has no finite time to go to, so its forward end is rendered directly. The
// closing Kill calls onKill unless a callback has already killed the tween.
void TweenCore::Complete() {
    if (killed) {
        return;
    }
    if (TargetLost()) {
        killed = true;
        return;
    }
    if (loops < 0) {
        if (!started) {
            started = true;
            Startup();
        }
        Render(1.0f, false);
        completed = true;
        if (onComplete) {
            onComplete();
        }
    } else {
        Goto(FullDuration(), false);
    }
    if (!killed) {
        Kill(false);
    }
}

// killed is set before onKill runs, so a Kill or Complete made inside that callback returns at
// once.
void TweenCore::Kill(bool complete) {
    if (killed) {
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    killed = true;
    if (onKill) {
        onKill();
    }
}

}  // namespace detail

TweenSystem& TweenSystem::Get() {
    return Engine::Instance().GetOrAddSystem<TweenSystem>();
}

TweenSystem* TweenSystem::Find() {
    return Engine::Exists() ? Engine::Instance().GetSystem<TweenSystem>() : nullptr;
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

// The shared pointer is copied for each step because a callback that adds a tween can make tweens_
// move its storage. Nested tweens leave the list here too, as their sequence moves them.
void TweenSystem::OnFrameStart() {
    const auto& time = Engine::Instance().time();
    // Tweens made by a callback during this step wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        if (!tween->killed && !tween->nested) {
            tween->Step(tween->realTime ? time.unscaledDeltaTime : time.deltaTime);
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed || tween->nested; });
}

// Nested tweens are skipped in the list and reached through their parent's ForEachChild, which
// avoids visiting them twice. The copy keeps the loop valid if visit adds a tween.
void TweenSystem::ForEachTween(const std::function<void(detail::TweenCore&)>& visit) {
    std::function<void(detail::TweenCore&)> walk = [&](detail::TweenCore& tween) {
        if (tween.killed) {
            return;
        }
        visit(tween);
        tween.ForEachChild(walk);
    };
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (!tween->nested) {
            walk(*tween);
        }
    }
}

}  // namespace engine
