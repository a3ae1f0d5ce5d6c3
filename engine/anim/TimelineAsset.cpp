/*
 * Flattens the track tree into a list and measures the timeline's length.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <functional>

#include "engine/anim/GroupTrack.h"

namespace engine {

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> tracks;
    const std::function<void(TrackAsset&)> visit = [&](TrackAsset& track) {
        // A group is skipped but still descended into: group G holding A and B, then C, gives A,
        // B, C.
        if (!dynamic_cast<GroupTrack*>(&track)) {
            tracks.push_back(&track);
        }
        for (const auto& child : track.children()) {
            visit(*child);
        }
    };
    for (const auto& track : tracks_) {
        visit(*track);
    }
    return tracks;
}

double TimelineAsset::duration() const {
    // Zero counts as fixed too, so the tracks are then not measured.
    if (fixedDuration_ >= 0.0) {
        return fixedDuration_;
    }
    double end = 0.0;
    for (const auto& track : tracks_) {
        end = std::max(end, track->duration());
    }
    return end;
}

}  // namespace engine
