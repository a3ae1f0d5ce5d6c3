/*
 * Builds tweens that carry a value to a target over time, and offers a handle to steer them. The
 * property factories create a shared core with a getter, a setter and an end value, add it to the
 * TweenSystem and return a Tween that shares that core. The chained setters change the core
 * directly and do nothing on an empty handle. The static queries and kills look the system up with
 * Find and treat a missing system as having no tweens.
 */
#include "engine/ui/Tween.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenSystem.h"

namespace engine {
namespace {

// t is not limited to 0..1, so an ease that overshoots carries the value past its end: from 0 to
// 10, t = 1.1 gives 11.
template <class V>
V LerpValue(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, t);
}

// Shared by the factories whose value can be read and written directly. The default ease is copied
// in at creation, so a later SetDefaultEase leaves this tween alone. A negative duration becomes
// 0.
template <class V>
Tween Make(std::function<V()> get, std::function<void(const V&)> set, const V& to, float duration,
           std::function<V(const V&, const V&, float)> interpolate = LerpValue<V>) {
    auto core = std::make_shared<detail::ValueTween<V>>();
    core->get = std::move(get);
    core->set = std::move(set);
    core->interpolate = std::move(interpolate);
    core->endValue = to;
    core->duration = std::max(0.0f, duration);
    TweenSystem& system = TweenSystem::Get();
    core->ease = system.defaultEase;
    system.Add(core);
    return Tween(core);
}

// Ties the tween to the object it changes, which is how KillTweensOf and IsTweening find it. The
// handle is passed by value, yet the target lands in the shared core.
Tween Targeted(Tween tween, const Object& target) {
    tween.SetTarget(target);
    return tween;
}

// FastBeyond360 interpolates the three Euler angles as plain numbers, so going from 0 to 720 on
// one axis makes two full turns. Any other mode interpolates between two orientations, where whole
// turns are lost: a target of 360 looks the same as 0.
Tween MakeRotation(Transform& target, const Vector3& euler, float duration, RotateMode mode,
                   bool local) {
    // The lambdas outlive this call, so they capture a Ref and not the reference parameter.
    const Ref<Transform> t(target);
    if (mode == RotateMode::FastBeyond360) {
        return Targeted(
            Make<Vector3>([t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
                          [t, local](const Vector3& v) {
                              local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v);
                          },
                          euler, duration),
            target);
    }
    auto core = std::make_shared<detail::ValueTween<Quaternion>>();
    core->get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    core->set = [t, local](const Quaternion& q) {
        local ? t->SetLocalRotation(q) : t->SetRotation(q);
    };
    core->interpolate = [](const Quaternion& a, const Quaternion& b, float f) {
        return Quat::SlerpUnclamped(a, b, f);
    };
    core->endValue = Quat::Euler(euler);
    core->duration = std::max(0.0f, duration);
    TweenSystem& system = TweenSystem::Get();
    core->ease = system.defaultEase;
    system.Add(core);
    return Targeted(Tween(core), target);
}

}  // namespace

Tween Tween::Move(Transform& target, const Vector3& to, float duration) {
    const Ref<Transform> t(target);
    return Targeted(Make<Vector3>([t] { return t->position(); },
                                  [t](const Vector3& v) { t->SetPosition(v); }, to, duration),
                    target);
}

Tween Tween::LocalMove(Transform& target, const Vector3& to, float duration) {
    const Ref<Transform> t(target);
    return Targeted(Make<Vector3>([t] { return t->localPosition(); },
                                  [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration),
                    target);
}

Tween Tween::AnchoredMove(RectTransform& target, const Vector2& to, float duration) {
    const Ref<RectTransform> r(target);
    return Targeted(
        Make<Vector2>([r] { return r->anchoredPosition(); },
                      [r](const Vector2& v) { r->SetAnchoredPosition(v); }, to, duration),
        target);
}

Tween Tween::SizeDelta(RectTransform& target, const Vector2& to, float duration) {
    const Ref<RectTransform> r(target);
    return Targeted(Make<Vector2>([r] { return r->sizeDelta(); },
                                  [r](const Vector2& v) { r->SetSizeDelta(v); }, to, duration),
                    target);
}

Tween Tween::Scale(Transform& target, const Vector3& to, float duration) {
    const Ref<Transform> t(target);
    return Targeted(Make<Vector3>([t] { return t->localScale(); },
                                  [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration),
                    target);
}

Tween Tween::Scale(Transform& target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
}

Tween Tween::Rotate(Transform& target, const Vector3& eulerDegrees, float duration,
                    RotateMode mode) {
    return MakeRotation(target, eulerDegrees, duration, mode, false);
}

Tween Tween::LocalRotate(Transform& target, const Vector3& eulerDegrees, float duration,
                         RotateMode mode) {
    return MakeRotation(target, eulerDegrees, duration, mode, true);
}

Tween Tween::ColorTo(Graphic& target, const Color& to, float duration) {
    const Ref<Graphic> g(target);
    return Targeted(Make<Color>([g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); },
                                to, duration, LerpColor),
                    target);
}

Tween Tween::Fade(Graphic& target, float alpha, float duration) {
    const Ref<Graphic> g(target);
    return Targeted(Make<float>([g] { return g->color().a; },
                                [g](const float& a) {
                                    // Reads the colour afresh at each step and replaces just the
                                    // alpha, so a change of red, green or blue made meanwhile is
                                    // kept.
                                    Color c = g->color();
                                    c.a = a;
                                    g->SetColor(c);
                                },
                                alpha, duration),
                    target);
}

Tween Tween::Fade(CanvasGroup& target, float alpha, float duration) {
    const Ref<CanvasGroup> group(target);
    return Targeted(Make<float>([group] { return group->alpha(); },
                                [group](const float& a) { group->SetAlpha(a); }, alpha, duration),
                    target);
}

Tween Tween::FillAmount(Image& target, float to, float duration) {
    const Ref<Image> image(target);
    return Targeted(Make<float>([image] { return image->fillAmount(); },
                                [image](const float& f) { image->SetFillAmount(f); }, to, duration),
                    target);
}

// The getter hands back from, so the tween starts there instead of at a property's value. An empty
// update is allowed and skipped. No target is set here, so finding the tween by object needs a
// SetTarget call.
Tween Tween::Number(float from, float to, float duration, std::function<void(float)> update) {
    return Make<float>([from] { return from; },
                       [update = std::move(update)](const float& v) {
                           if (update) {
                               update(v);
                           }
                       },
                       to, duration);
}

// An empty tween whose delay is the waiting time. The call sits in the completion slot, so a later
// OnComplete on the returned handle replaces it.
Tween Tween::DelayedCall(float delay, std::function<void()> call) {
    auto core = std::make_shared<detail::EmptyTween>();
    core->delay = std::max(0.0f, delay);
    core->onComplete = std::move(call);
    TweenSystem::Get().Add(core);
    return Tween(core);
}

// set is called without a check, so it must hold a function. As with Number, the caller adds a
// target with SetTarget if the tween is to be found by object.
Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
    return Make<float>(
        std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration);
}
Tween Tween::To(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                const Vector2& to, float duration) {
    return Make<Vector2>(std::move(get), std::move(set), to, duration);
}
Tween Tween::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                const Vector3& to, float duration) {
    return Make<Vector3>(std::move(get), std::move(set), to, duration);
}
Tween Tween::To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                float duration) {
    return Make<Color>(std::move(get), std::move(set), to, duration, LerpColor);
}

// Returns how many tweens matched, those nested in a sequence included. Matches are collected
// first and killed afterwards, because killing can run callbacks that change the system's list
// during the walk.
int Tween::KillTweensOf(const Object& target, bool complete) {
    TweenSystem* system = TweenSystem::Find();
    if (!system) {
        return 0;
    }
    std::vector<detail::TweenCore*> matching;
    system->ForEachTween([&](detail::TweenCore& tween) {
        if (tween.Matches(target)) {
            matching.push_back(&tween);
        }
    });
    // Keep them alive while completing: a callback may kill and drop others.
    std::vector<std::shared_ptr<detail::TweenCore>> alive = system->tweens();
    for (detail::TweenCore* tween : matching) {
        // A nested tween is marked and not completed, whatever complete says, and Kill is not
        // called on it.
        if (tween->nested) {
            tween->killed = true;  // the sequence skips it from now on
        } else {
            tween->Kill(complete);
        }
    }
    return static_cast<int>(matching.size());
}

// A paused tween, or one whose target is gone, does not count.
bool Tween::IsTweening(const Object& target) {
    bool found = false;
    if (TweenSystem* system = TweenSystem::Find()) {
        system->ForEachTween([&](detail::TweenCore& tween) {
            found = found || (tween.Matches(target) && tween.playing && !tween.TargetLost());
        });
    }
    return found;
}

int Tween::KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Find();
    if (!system) {
        return 0;
    }
    // Works on a copy of the list, since callbacks may alter the original; the shared pointers
    // keep each core alive meanwhile. A tween already killed by an earlier callback is not
    // counted.
    const std::vector<std::shared_ptr<detail::TweenCore>> all = system->tweens();
    int killed = 0;
    for (const auto& tween : all) {
        if (!tween->killed && !tween->nested) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

// Nested tweens are left out, so the parts of a sequence add nothing to the count.
int Tween::PlayingCount() {
    int count = 0;
    if (TweenSystem* system = TweenSystem::Find()) {
        for (const auto& tween : system->tweens()) {
            count += !tween->killed && !tween->nested && tween->playing ? 1 : 0;
        }
    }
    return count;
}

void Tween::SetDefaultEase(Ease ease) {
    TweenSystem::Get().defaultEase = ease;
}

// Find may return null, and then OutQuad is the answer.
Ease Tween::DefaultEase() {
    const TweenSystem* system = TweenSystem::Find();
    return system ? system->defaultEase : Ease::OutQuad;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // Drops a custom curve set earlier, so that the named ease is the one left.
        core_->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core_) {
        core_->curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) {
        core_->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count becomes -1, which means endless, and 0 becomes 1: -5 gives -1, 0
        // gives 1, 3 stays 3.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (core_) {
        core_->realTime = realTime;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (core_) {
        core_->SetTargetObject(target);
    }
    return *this;
}

// Call this before the tween starts; afterwards it logs a warning.
Tween& Tween::SetRelative(bool relative) {
    if (core_) {
        if (core_->started) {
            Log::Warning("Tween: SetRelative after the tween started has no effect");
        }
        core_->relative = relative;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    if (core_) {
        core_->onStart = std::move(call);
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> call) {
    if (core_) {
        core_->onUpdate = std::move(call);
    }
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> call) {
    if (core_) {
        core_->onStepComplete = std::move(call);
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    if (core_) {
        core_->onComplete = std::move(call);
    }
    return *this;
}
Tween& Tween::OnKill(std::function<void()> call) {
    if (core_) {
        core_->onKill = std::move(call);
    }
    return *this;
}

Tween& Tween::Pause() {
    if (core_) {
        core_->playing = false;
    }
    return *this;
}

Tween& Tween::Play() {
    if (core_) {
        core_->playing = true;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) {
        // A callback run by Kill may reset or destroy this handle; the local pointer keeps the
        // core alive until the call returns.
        const auto keep = core_;
        keep->Kill(complete);
    }
}

void Tween::Complete() {
    if (core_) {
        const auto keep = core_;
        keep->Complete();
    }
}

bool Tween::IsActive() const {
    return core_ && !core_->killed;
}
bool Tween::IsPlaying() const {
    return IsActive() && core_->playing;
}
// Does not look at the killed flag, unlike IsPlaying, so a tween that is no longer active can
// still report that it completed.
bool Tween::IsComplete() const {
    return core_ && core_->completed;
}
bool Tween::isRealTime() const {
    return core_ && core_->realTime;
}
float Tween::Delay() const {
    return core_ ? core_->delay : 0.0f;
}
// The delay is left out. Half a second looped 4 times gives 0.5 without loops and 2 with them;
// endless looping gives infinity, and an empty handle 0.
float Tween::Duration(bool includeLoops) const {
    if (!core_) {
        return 0.0f;
    }
    if (!includeLoops) {
        return static_cast<float>(core_->duration);
    }
    return core_->loops < 0 ? std::numeric_limits<float>::infinity()
                            : static_cast<float>(core_->duration * core_->loops);
}
// The core's elapsed time includes the delay, so it is taken off: with a delay of 1, an elapsed
// 0.4 reads 0 and 1.5 reads 0.5.
float Tween::Elapsed() const {
    return core_ ? static_cast<float>(std::max(0.0, core_->elapsed - core_->delay)) : 0.0f;
}
int Tween::CompletedLoops() const {
    return core_ ? core_->loopsDone : 0;
}

}  // namespace engine
