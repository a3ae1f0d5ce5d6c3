#pragma once
// A track of a timeline: named, possibly muted, holding clips in start order and sub-tracks.
// Each track type decides what it drives by the mixer it makes (none: the track only carries
// data, like a group). Tracks are owned by their timeline; directors bind an object to each.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TimelineClip.h"
#include "engine/anim/TrackMixer.h"

namespace engine {

class TrackAsset {
public:
    TrackAsset() = default;
    virtual ~TrackAsset() = default;
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;

    std::string name;
    bool muted = false;

    // Inserted in start order (clips starting together keep the order they were added in).
    TimelineClip& AddClip(double start, double duration,
                          std::shared_ptr<const PlayableAsset> asset);
    const std::vector<TimelineClip>& clips() const { return clips_; }
    std::vector<TimelineClip>& clips() { return clips_; }

    // The clip's weight at a time of the timeline: its ease-in and ease-out ramps, or the
    // overlap with its neighbour when that is longer, so overlapping clips cross-fade.
    float ClipWeight(std::size_t index, double time) const;

    // Where the track's content ends (clips and, for tracks that have them, markers).
    virtual double duration() const;
    virtual std::unique_ptr<TrackMixer> CreateMixer() const { return nullptr; }

    template <class T>
    T& CreateChildTrack(std::string trackName) {
        auto track = std::make_unique<T>();
        track->name = std::move(trackName);
        T& made = *track;
        children_.push_back(std::move(track));
        return made;
    }
    const std::vector<std::unique_ptr<TrackAsset>>& children() const { return children_; }

private:
    std::vector<TimelineClip> clips_;
    std::vector<std::unique_ptr<TrackAsset>> children_;
};

}  // namespace engine
