/*
 * Plays tweens and callbacks as items on one timeline that is itself a tween. The builder methods
 * only place items and grow the duration; Render then turns the eased fraction into a time and
 * moves each child to its own local time. Times are seconds within one loop, and items stay in the
 * order they were added, not sorted by time. A default-constructed Sequence has no core, and the
 * builder methods do nothing on it.
 */
#include "engine/ui/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/TweenSystem.h"

namespace engine {
namespace {

struct SequenceCore final : detail::TweenCore {
    struct Item {
        std::shared_ptr<detail::TweenCore> tween;  // none for a callback
        std::function<void()> call;
        double at = 0.0;
        bool fired = false;  // a callback's: passed in the current direction
    };

    std::vector<Item> items;
    double lastAppendAt = 0.0;
    // Where the sequence was last shown, in seconds of one loop.
    double shown = 0.0;

    // The slot length of a child, its delay included: an endless tween with a 0.5 second delay and
    // a 2 second duration takes 2.5.
    static double Span(const detail::TweenCore& tween) {
        // An endless tween cannot have an end inside a timeline: it plays one loop.
        return tween.loops < 0 ? tween.delay + tween.duration : tween.FullDuration();
    }

    // Takes over a tween and stretches the timeline to hold it. With a duration of 3, a 1 second
    // tween at 1 leaves it at 3, and a 4 second one makes it 5. The span is measured now, so set
    // the tween's delay, duration and loops before adding it.
    void Place(const std::shared_ptr<detail::TweenCore>& tween, double at) {
        if (started) {
            Log::Warning("Sequence: a tween added after the sequence started");
        }
        tween->nested = true;
        if (tween->loops < 0) {
            Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
            tween->loops = 1;
        }
        items.push_back({tween, {}, at, false});
        duration = std::max(duration, at + Span(*tween));
    }

    // In a 4 second linear sequence, fraction 0.5 gives time 2: a 1 second child placed at 1.5
    // goes to 0.5, and one placed at 0 is held at its end. A child already started is still
    // visited when the time falls before its slot, so that playing backwards brings it fully to
    // its start.
    void Render(float fraction, bool jump) override {
        const double to = Eased(fraction) * duration;
        const bool forward = to >= shown;
        auto visit = [&](Item& item) {
            if (item.tween) {
                detail::TweenCore& tween = *item.tween;
                if (tween.killed || tween.TargetLost()) {
                    return;
                }
                // Untouched until the timeline first reaches it.
                if (to < item.at && !tween.started) {
                    return;
                }
                tween.Goto(std::clamp(to - item.at, 0.0, Span(tween)), jump);
                return;
            }
            // A callback is armed for the way the timeline is going: forwards until passed,
            // then backwards (a yoyo) until passed again.
            const bool reached = forward ? to >= item.at : to <= item.at;
            const bool armed = forward ? !item.fired : item.fired;
            if (!armed || !reached) {
                return;
            }
            // Marked even on a jump, which passes callbacks without running them.
            item.fired = forward;
            if (!jump && item.call) {
                item.call();
            }
        };
        if (forward) {
            // A callback may kill the sequence, so the flag is tested before each item.
            for (std::size_t i = 0; i < items.size() && !killed; ++i) {
                visit(items[i]);
            }
        } else {
            // Last to first, so that when several tweens drive the same property, the one added
            // first has the final word on the way back.
            for (std::size_t i = items.size(); i-- > 0 && !killed;) {
                visit(items[i]);
            }
        }
        shown = to;
    }

    // Returns started children to their beginning, again in reverse order, and arms the callbacks
    // for a forward pass without running any.
    void Rewind() override {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->tween && !it->tween->killed && it->tween->started && !it->tween->TargetLost()) {
                it->tween->Goto(0.0, true);
            }
            it->fired = false;
        }
        shown = 0.0;
    }

    void ForEachChild(const std::function<void(detail::TweenCore&)>& visit) override {
        for (const Item& item : items) {
            if (item.tween && !item.tween->killed) {
                visit(*item.tween);
            }
        }
    }
};

// The cast holds because Create is what fills in a sequence's core, and it always makes a
// SequenceCore.
SequenceCore* CoreOf(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<SequenceCore*>(core.get());
}

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    core->ease = Ease::Linear;
    TweenSystem::Get().Add(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    // A sequence cannot contain itself: it would move itself without end.
    if (core_ && tween.core() && tween.core() != core_) {
        SequenceCore& sequence = *CoreOf(core_);
        // Read before Place, which moves the end.
        const double at = sequence.duration;
        sequence.lastAppendAt = at;
        sequence.Place(tween.core(), at);
    }
    return *this;
}

// Starts at 0 if nothing was appended yet. Insert, intervals at the end and callbacks do not
// change the time it joins.
Sequence& Sequence::Join(const Tween& tween) {
    if (core_ && tween.core() && tween.core() != core_) {
        SequenceCore& sequence = *CoreOf(core_);
        sequence.Place(tween.core(), sequence.lastAppendAt);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (core_ && tween.core() && tween.core() != core_) {
        CoreOf(core_)->Place(tween.core(), std::max(0.0f, atSeconds));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) {
        CoreOf(core_)->duration += std::max(0.0f, seconds);
    }
    return *this;
}

// Shifts callbacks and the join time along with the tweens, so their spacing stays the same.
Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) {
        SequenceCore& sequence = *CoreOf(core_);
        const double shift = std::max(0.0f, seconds);
        for (auto& item : sequence.items) {
            item.at += shift;
        }
        sequence.lastAppendAt += shift;
        sequence.duration += shift;
    }
    return *this;
}

// Takes no time of its own: a tween appended next starts at the same moment.
Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (core_) {
        SequenceCore& sequence = *CoreOf(core_);
        sequence.items.push_back({nullptr, std::move(call), sequence.duration, false});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
    if (core_) {
        SequenceCore& sequence = *CoreOf(core_);
        const double at = std::max(0.0f, atSeconds);
        sequence.items.push_back({nullptr, std::move(call), at, false});
        // Stretches the timeline when needed, as a callback beyond its end would not be reached.
        sequence.duration = std::max(sequence.duration, at);
    }
    return *this;
}

}  // namespace engine
