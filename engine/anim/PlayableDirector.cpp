/*
 * Runs an asset along a time line: it keeps the time, feeds the mixers of a timeline's tracks and
 * sends out the signals of the markers it passes. Play builds a graph of track entries if there is
 * none; Update then calls Advance, which moves the time, runs the mixers, fires the markers and
 * finally stops if the end was reached. Pause keeps the graph, Stop drops it. Mixers, signal
 * receivers and listeners may call back into the director, so graphGeneration_, raised by Stop,
 * tells the running loops that their graph is gone.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SignalReceiver.h"
#include "engine/anim/SignalTrack.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A frame longer than this many passes of a looping timeline is a stall: the passes beyond are
// skipped instead of replayed marker by marker.
constexpr int kMaxLoopPassesPerFrame = 1000;

// Compares addresses without following them, so it may be asked about a track that no longer
// exists.
bool Contains(const std::vector<TrackAsset*>& tracks, const TrackAsset* track) {
    return std::find(tracks.begin(), tracks.end(), track) != tracks.end();
}

}  // namespace

// The copy starts at initialTime, not at the source's current time. Play state, graph and
// listeners are not taken over.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      playOnAwake(other.playOnAwake),
      extrapolationMode(other.extrapolationMode),
      timeUpdateMode(other.timeUpdateMode),
      initialTime(other.initialTime),
      asset_(other.asset_),
      bindings_(other.bindings_),
      time_(other.initialTime) {}

PlayableDirector::~PlayableDirector() = default;

// Null when there is no asset or when it is some other kind of playable; such an asset still has a
// duration and plays with an empty graph.
const TimelineAsset* PlayableDirector::timeline() const {
    return dynamic_cast<const TimelineAsset*>(asset_.get());
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const PlayableAsset> asset) {
    if (asset == asset_) {
        return;
    }
    // Stopping before the swap lets the old mixers finish while the old asset still holds their
    // tracks.
    Stop();
    asset_ = std::move(asset);
    // A track of an asset that may since have gone must not catch a binding meant for it.
    const TimelineAsset* now = timeline();
    const std::vector<TrackAsset*> tracks =
        now ? now->GetOutputTracks() : std::vector<TrackAsset*>{};
    std::erase_if(bindings_, [&](const Binding& b) { return !Contains(tracks, b.track); });
}

void PlayableDirector::Play(std::shared_ptr<const PlayableAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Play() {
    if (!asset_) {
        Log::Warning("PlayableDirector on \"" + gameObject().name() + "\" has nothing to play");
        return;
    }
    if (state_ == PlayState::Playing) {
        return;
    }
    // After a pause the graph is still there and playback goes on from the current time; after a
    // stop it is built anew.
    if (!hasGraph_) {
        BuildGraph();
    }
    state_ = PlayState::Playing;
    Notify(played_);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) {
        return;
    }
    state_ = PlayState::Paused;
    Notify(paused_);
}

void PlayableDirector::Resume() {
    Play();
}

// Rewinds, takes the graph apart and notifies. When there is no graph and the director is not
// playing, only the time is reset and no listener hears of it.
void PlayableDirector::Stop() {
    time_ = initialTime;
    if (!hasGraph_ && state_ == PlayState::Paused) {
        return;
    }
    // The graph is moved out and the state settled before any mixer is told. If OnGraphStop calls
    // Stop again, it finds nothing left to do and returns, so no mixer is told twice.
    std::vector<Entry> graph = std::move(graph_);
    graph_.clear();
    hasGraph_ = false;
    ++graphGeneration_;
    state_ = PlayState::Paused;
    firstFrame_ = true;
    for (Entry& entry : graph) {
        if (entry.mixer) {
            entry.mixer->OnGraphStop(GetGenericBinding(*entry.track));
        }
    }
    Notify(stopped_);
}

// Shows the current time without moving it: the mixers get a delta of 0, no markers fire and the
// play state stays as it was.
void PlayableDirector::Evaluate() {
    if (!asset_) {
        return;
    }
    if (!hasGraph_) {
        BuildGraph();
    }
    RunMixers(0.0f);
}

void PlayableDirector::SetTime(double seconds) {
    time_ = std::isfinite(seconds) ? seconds : 0.0;
}

double PlayableDirector::duration() const {
    return asset_ ? asset_->duration() : 0.0;
}

void PlayableDirector::SetGenericBinding(const TrackAsset& track, Object* value) {
    for (Binding& binding : bindings_) {
        if (binding.track == &track) {
            binding.value.Reset(value);
            return;
        }
    }
    // A null value is still stored as a binding. FireMarkers treats that differently from a track
    // with no binding at all.
    bindings_.push_back({&track, Ref<Object>(value)});
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
    for (const Binding& binding : bindings_) {
        if (binding.track == &track) {
            return binding.value.get();
        }
    }
    return nullptr;
}

void PlayableDirector::ClearGenericBinding(const TrackAsset& track) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.track == &track; });
}

void PlayableDirector::Start() {
    if (playOnAwake && asset_ && state_ != PlayState::Playing) {
        Play();
    }
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing || timeUpdateMode == DirectorUpdateMode::Manual) {
        return;
    }
    // The first evaluation after a play shows its start time; time runs from the next one.
    double delta = 0.0;
    // firstFrame_ is raised when the graph is built, so the start pose is shown for a whole frame
    // before time moves.
    if (!firstFrame_) {
        delta = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime()
                                                                       : Time::deltaTime();
    }
    Advance(delta);
}

void PlayableDirector::OnDestroy() {
    Stop();
}

// Only the bound objects are remapped; the tracks belong to the shared asset and are the same for
// every copy.
void PlayableDirector::RemapReferences(const ObjectRemap& remap) {
    for (Binding& binding : bindings_) {
        binding.value = remap.Remap(binding.value);
    }
}

// Muted tracks are left out here, so a change of the muted flag shows at the next build. Clearing
// firedOnce_ makes emitOnce mean once per graph, not once per director.
void PlayableDirector::BuildGraph() {
    graph_.clear();
    if (const TimelineAsset* asset = timeline()) {
        for (TrackAsset* track : asset->GetOutputTracks()) {
            if (track->muted) {
                continue;
            }
            Entry entry;
            entry.track = track;
            entry.mixer = track->CreateMixer();
            // Kept even without a mixer, since FireMarkers finds the signal tracks through these
            // entries.
            graph_.push_back(std::move(entry));
        }
    }
    hasGraph_ = true;
    firstFrame_ = true;
    firedOnce_.clear();
}

// Works out the new time and the stretches of timeline passed on the way, as spans the markers are
// tested against. A span leaves out its start unless flagged, because the frame before has already
// covered that moment.
void PlayableDirector::Advance(double deltaTime) {
    const double length = duration();
    const double from = time_;
    const bool first = firstFrame_;
    firstFrame_ = false;
    const double to = from + std::max(0.0, deltaTime);
    std::vector<Span> spans;
    bool stopAtEnd = false;
    if (to >= length) {
        switch (extrapolationMode) {
            case DirectorWrapMode::Hold:
                spans.push_back({from, std::max(from, length), first});
                // With length 5, time 4.9 and a step of 0.2, the time stops at 5. The next frames
                // give the span 5 to 5 without its start, so a marker at the end does not fire
                // again. A time set past the end is held where it is.
                time_ = std::max(from, length);
                break;
            case DirectorWrapMode::None:
                spans.push_back({from, std::max(from, length), first});
                // The mixers run once at exactly the end before Stop rewinds.
                time_ = length;
                stopAtEnd = true;
                break;
            case DirectorWrapMode::Loop:
                // Without a length the loop below could not use up the rest, and fmod by 0 gives
                // NaN.
                if (length <= 0.0) {
                    spans.push_back({from, from, first});
                    time_ = 0.0;
                    break;
                }
                // With length 2, time 1.5 and a step of 3, the rest is 2.5: the spans are 1.5 to
                // 2, 0 to 2 and 0 to 0.5, and the time becomes 0.5.
                spans.push_back({from, length, first});
                double rest = to - length;
                int passes = 0;
                while (rest >= length && passes < kMaxLoopPassesPerFrame) {
                    // Each new pass includes its start, so markers at 0 fire on every wrap.
                    spans.push_back({0.0, length, true});
                    rest -= length;
                    ++passes;
                }
                // Takes off whatever passes are left when the loop stopped at its limit; otherwise
                // the rest is already below the length.
                rest = std::fmod(rest, length);
                spans.push_back({0.0, rest, true});
                time_ = rest;
                break;
        }
    } else {
        spans.push_back({from, to, first});
        time_ = to;
    }

    const Ref<PlayableDirector> self(this);
    const int generation = graphGeneration_;
    RunMixers(static_cast<float>(deltaTime));
    // The reference is tested first: if a mixer destroyed the director, graphGeneration_ may no
    // longer be read.
    if (!self || generation != graphGeneration_) {
        return;
    }
    if (!FireMarkers(spans, first)) {
        return;
    }
    if (stopAtEnd) {
        Stop();
    }
}

// Hands each mixer all clips of its track, including those not active now, with their weight and
// local time. A clip starting at 3 has local time -1 when the director is at 2, so mixers must go
// by the weight.
void PlayableDirector::RunMixers(float deltaTime) {
    const Ref<PlayableDirector> self(this);
    const int generation = graphGeneration_;
    for (std::size_t i = 0; i < graph_.size(); ++i) {
        Entry& entry = graph_[i];
        if (!entry.mixer) {
            continue;
        }
        const auto& clips = entry.track->clips();
        entry.inputs.resize(clips.size());
        for (std::size_t c = 0; c < clips.size(); ++c) {
            entry.inputs[c] = {&clips[c], entry.track->ClipWeight(c, time_),
                               time_ - clips[c].start};
        }
        const MixerFrame frame{entry.inputs, time_, deltaTime, *this};
        entry.mixer->ProcessFrame(frame, GetGenericBinding(*entry.track));
        if (!self || generation != graphGeneration_) {
            return;  // a mixer stopped or ended the director
        }
    }
}

// Collects the due markers of all signal tracks first and reacts afterwards, in time order.
// Returns false when a reaction stopped or destroyed the director, and the caller must then leave
// it alone.
bool PlayableDirector::FireMarkers(const std::vector<Span>& spans, bool retroactiveFrom) {
    // Copies: a reaction may change the timeline. The marker's address only names it.
    struct Fired {
        std::size_t span;
        double time;
        const SignalTrack* track;
        const void* key;
        SignalEmitter marker;
    };
    std::vector<Fired> fired;
    for (const Entry& entry : graph_) {
        const auto* track = dynamic_cast<const SignalTrack*>(entry.track);
        if (!track) {
            continue;
        }
        for (std::size_t s = 0; s < spans.size(); ++s) {
            const Span& span = spans[s];
            for (const SignalEmitter& marker : track->markers()) {
                const bool inSpan =
                    (marker.time > span.from || (span.includeFrom && marker.time == span.from)) &&
                    marker.time <= span.to;
                // On the first frame, retroactive markers before the start time count too.
                // Starting at 4, such a marker at 1 fires; its sort time of -1 puts it ahead of
                // the markers at 0 or later in that span.
                const bool late =
                    s == 0 && retroactiveFrom && marker.retroactive && marker.time < span.from;
                if (inSpan || late) {
                    fired.push_back({s, late ? -1.0 : marker.time, track, &marker, marker});
                }
            }
        }
    }
    // The span goes first because times start over on a loop: 0.2 in the second pass comes after
    // 1.8 in the first. The stable sort keeps track and marker order for equal times.
    std::stable_sort(fired.begin(), fired.end(), [](const Fired& a, const Fired& b) {
        return a.span != b.span ? a.span < b.span : a.time < b.time;
    });

    const Ref<PlayableDirector> self(this);
    const int generation = graphGeneration_;
    // The asset (and its tracks) stays alive through the reactions even if one swaps it.
    const std::shared_ptr<const PlayableAsset> keep = asset_;
    for (const Fired& f : fired) {
        if (f.marker.emitOnce) {
            if (std::find(firedOnce_.begin(), firedOnce_.end(), f.key) != firedOnce_.end()) {
                continue;
            }
            firedOnce_.push_back(f.key);
        }
        if (!f.marker.signal) {
            continue;
        }
        GameObject* target = &gameObject();
        // Asked separately because GetGenericBinding gives null both for an unbound track and for
        // one whose object is gone. An unbound track signals the director's own object, a lost one
        // signals nobody.
        const bool bound = std::any_of(bindings_.begin(), bindings_.end(),
                                       [&](const Binding& b) { return b.track == f.track; });
        if (bound) {
            Object* value = GetGenericBinding(*f.track);
            if (auto* object = dynamic_cast<GameObject*>(value)) {
                target = object;
            } else if (auto* component = dynamic_cast<Component*>(value)) {
                target = &component->gameObject();
            } else {
                target = nullptr;  // bound to something that is gone
            }
        }
        if (!target) {
            continue;
        }
        // Held as references since one receiver's reaction may destroy another; those are skipped
        // when their turn comes.
        std::vector<Ref<SignalReceiver>> receivers;
        for (SignalReceiver* receiver : target->GetComponents<SignalReceiver>()) {
            receivers.emplace_back(receiver);
        }
        for (const Ref<SignalReceiver>& receiver : receivers) {
            if (receiver) {
                receiver->OnNotify(*f.marker.signal);
            }
            if (!self || generation != graphGeneration_) {
                return false;
            }
        }
    }
    return true;
}

void PlayableDirector::Notify(const std::vector<Listener>& listeners) {
    // A listener may add or remove listeners while being called, which would upset a walk over the
    // live list.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& listener : snapshot) {
        listener(*this);
    }
}

}  // namespace engine
