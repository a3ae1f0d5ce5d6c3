/*
 * Inserts markers in time order and stretches the track's length to cover them.
 */
#include "engine/anim/SignalTrack.h"

#include <algorithm>

namespace engine {

SignalEmitter& SignalTrack::AddSignal(double time, std::shared_ptr<const SignalAsset> signal) {
    SignalEmitter marker;
    marker.time = std::max(0.0, time);
    marker.signal = std::move(signal);
    // Equal times go after those already there: adding 2 to 1, 2, 3 gives 1, 2, the new 2, 3.
    const auto at =
        std::upper_bound(markers_.begin(), markers_.end(), marker.time,
                         [](double t, const SignalEmitter& other) { return t < other.time; });
    return *markers_.insert(at, std::move(marker));
}

double SignalTrack::duration() const {
    double end = TrackAsset::duration();
    for (const SignalEmitter& marker : markers_) {
        end = std::max(end, marker.time);
    }
    return end;
}

}  // namespace engine
