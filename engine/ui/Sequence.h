#pragma once
// A tween made of tweens on one timeline: Append puts a tween after everything so far, Join
// starts it with the last appended one, Insert at a given time; intervals and callbacks take
// places too. A tween put in a sequence is moved by the sequence only (its own clock setting
// is ignored; the sequence's counts), and it plays its own delay, ease and loops inside its
// slot. Sequences loop, ease (linear by default) and nest like any tween. Callbacks run when
// the sequence passes their time in either direction (so twice per yoyo).
#include <functional>

#include "engine/ui/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float atSeconds, std::function<void()> call);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
