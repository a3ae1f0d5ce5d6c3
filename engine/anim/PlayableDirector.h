#pragma once
// Plays a playable asset, normally a timeline, on its object: keeps the play time, advances it
// every Update on scaled or real time (or leaves it to the caller), runs each track's mixer on
// every evaluated frame with the object bound to that track, and fires the signal markers the
// play head passes. Play builds the graph; the first Update after it shows the start time
// (markers there fire) and time runs from the next one. At the end the time holds, loops or
// stops (the graph is torn down and the time returns to initialTime). Bindings belong to the
// tracks of the current asset.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/PlayableAsset.h"
#include "engine/anim/TrackAsset.h"
#include "engine/anim/TrackMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class SignalTrack;
class TimelineAsset;

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Paused, Playing };

class PlayableDirector : public Behaviour {
public:
    using Listener = std::function<void(PlayableDirector&)>;

    PlayableDirector() = default;
    // Copies the asset, the settings and the bindings; the copy is stopped at its initial time.
    PlayableDirector(const PlayableDirector& other);
    ~PlayableDirector() override;

    // Play when the object starts (when an asset is set by then).
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0.0;

    const std::shared_ptr<const PlayableAsset>& playableAsset() const { return asset_; }
    // Stops what plays; bindings of tracks that are not in the new asset are dropped.
    void SetPlayableAsset(std::shared_ptr<const PlayableAsset> asset);
    // The asset as a timeline, or none.
    const TimelineAsset* timeline() const;

    void Play();
    void Play(std::shared_ptr<const PlayableAsset> asset);
    void Pause();
    void Resume();
    void Stop();
    // Runs the mixers at the current time now (building the graph when there is none); fires
    // no markers and does not start play.
    void Evaluate();

    PlayState state() const { return state_; }
    double time() const { return time_; }
    // A jump: the markers between the old and the new time do not fire.
    void SetTime(double seconds);
    double duration() const;

    void SetGenericBinding(const TrackAsset& track, Object* value);
    Object* GetGenericBinding(const TrackAsset& track) const;
    void ClearGenericBinding(const TrackAsset& track);

    void OnPlayed(Listener listener) { played_.push_back(std::move(listener)); }
    void OnPaused(Listener listener) { paused_.push_back(std::move(listener)); }
    void OnStopped(Listener listener) { stopped_.push_back(std::move(listener)); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    struct Binding {
        const TrackAsset* track = nullptr;
        Ref<Object> value;
    };
    struct Entry {
        const TrackAsset* track = nullptr;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<MixerInput> inputs;
    };
    struct Span {
        double from = 0.0;
        double to = 0.0;
        bool includeFrom = false;
    };

    void BuildGraph();
    void Advance(double deltaTime);
    void RunMixers(float deltaTime);
    // False when a reaction stopped the play or ended the director.
    bool FireMarkers(const std::vector<Span>& spans, bool retroactiveFrom);
    void Notify(const std::vector<Listener>& listeners);

    std::shared_ptr<const PlayableAsset> asset_;
    std::vector<Binding> bindings_;
    std::vector<Entry> graph_;
    bool hasGraph_ = false;
    int graphGeneration_ = 0;
    std::vector<const void*> firedOnce_;
    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
    bool firstFrame_ = true;
    std::vector<Listener> played_;
    std::vector<Listener> paused_;
    std::vector<Listener> stopped_;
};

}  // namespace engine
