#pragma once
// Tweens: a value moved from where it is to where it should be over a duration, with a delay,
// an ease, loops (restart or yoyo; -1 loops for ever) and callbacks, on scaled time by default
// or on real time (SetUpdate(true), so menus animate while the game is paused). The engine's
// TweenSystem steps every tween at the start of each frame, before Update, by that frame's
// delta; a tween made during a frame first moves in the next one. The start value is read when
// the tween starts (after its delay). A tween with a target (the component it moves, or one set
// with SetTarget) stops silently, without callbacks, once the target is destroyed.
// Tween is a handle: copies name the same tween; calls on a finished or killed tween do
// nothing. Finished tweens are dropped by the engine.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

namespace detail {
struct TweenCore;
}

enum class LoopType { Restart, Yoyo };
// Fast turns the shortest way; FastBeyond360 turns through the Euler angles as given, so a
// target of (0, 0, 720) spins twice.
enum class RotateMode { Fast, FastBeyond360 };

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // --- making tweens ---
    static Tween Move(Transform& target, const Vector3& to, float duration);
    static Tween LocalMove(Transform& target, const Vector3& to, float duration);
    static Tween AnchoredMove(RectTransform& target, const Vector2& to, float duration);
    static Tween SizeDelta(RectTransform& target, const Vector2& to, float duration);
    static Tween Scale(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    static Tween Rotate(Transform& target, const Vector3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& target, const Vector3& eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween ColorTo(Graphic& target, const Color& to, float duration);
    static Tween Fade(Graphic& target, float alpha, float duration);
    static Tween Fade(CanvasGroup& target, float alpha, float duration);
    static Tween FillAmount(Image& target, float to, float duration);
    // A number from one value to another, handed to update at every step.
    static Tween Number(float from, float to, float duration, std::function<void(float)> update);
    // Calls call after delay seconds (a tween of no duration).
    static Tween DelayedCall(float delay, std::function<void()> call);
    // Any value with a getter and a setter.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
    static Tween To(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                    const Vector2& to, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                    const Vector3& to, float duration);
    static Tween To(std::function<Color()> get, std::function<void(const Color&)> set,
                    const Color& to, float duration);

    // --- every tween ---
    // Kills (optionally completing first) every tween whose target is this object, or a
    // component of it when it is a game object; returns how many.
    static int KillTweensOf(const Object& target, bool complete = false);
    static bool IsTweening(const Object& target);
    static int KillAll(bool complete = false);
    static int PlayingCount();
    // OutQuad unless set; sequences are linear.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // --- settings (before the tween starts) ---
    Tween& SetEase(Ease ease);
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real (unscaled) time; false: scaled time.
    Tween& SetUpdate(bool realTime);
    Tween& SetTarget(const Object& target);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    // After every loop.
    Tween& OnStepComplete(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnKill(std::function<void()> call);

    // --- control ---
    Tween& Pause();
    Tween& Play();
    // Ends the tween; when complete, first jumps to its end (with OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end, calls OnComplete and ends the tween (an endless loop ends at the end
    // of a forward pass).
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool isRealTime() const;
    float Delay() const;
    // One loop, or all of them (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    // Time since the start, without the delay.
    float Elapsed() const;
    int CompletedLoops() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    explicit operator bool() const { return IsActive(); }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
