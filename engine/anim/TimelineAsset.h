#pragma once
// A timeline: tracks (and tracks grouped under others) laid out in time. Its duration is where
// the last clip or marker ends, unless a fixed duration is set. Shared, read-only once built;
// directors keep their own time and bindings.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableAsset.h"
#include "engine/anim/TrackAsset.h"

namespace engine {

class TimelineAsset : public PlayableAsset {
public:
    template <class T>
    T& CreateTrack(std::string trackName, TrackAsset* parent = nullptr) {
        if (parent) {
            return parent->CreateChildTrack<T>(std::move(trackName));
        }
        auto track = std::make_unique<T>();
        track->name = std::move(trackName);
        T& made = *track;
        tracks_.push_back(std::move(track));
        return made;
    }

    const std::vector<std::unique_ptr<TrackAsset>>& GetRootTracks() const { return tracks_; }
    // Every track that drives something, depth first in track order; group tracks are not
    // output tracks, their children are.
    std::vector<TrackAsset*> GetOutputTracks() const;

    double duration() const override;
    // A negative value (the default) measures the content.
    void SetFixedDuration(double seconds) { fixedDuration_ = seconds; }

private:
    std::vector<std::unique_ptr<TrackAsset>> tracks_;
    double fixedDuration_ = -1.0;
};

}  // namespace engine
