/*
 * Keeps a track's clips sorted by start and derives fades and length from them. ClipWeight finds
 * overlaps by looking only at the clips next to the index, so it relies on the order AddClip sets
 * up.
 */
#include "engine/anim/TrackAsset.h"

#include <algorithm>

namespace engine {

TimelineClip& TrackAsset::AddClip(double start, double duration,
                                  std::shared_ptr<const PlayableAsset> asset) {
    TimelineClip clip;
    clip.start = start;
    clip.duration = std::max(0.0, duration);
    clip.asset = std::move(asset);
    clip.displayName = clip.asset ? clip.asset->name : std::string();
    const auto at = std::upper_bound(clips_.begin(), clips_.end(), start,
                                     [](double s, const TimelineClip& c) { return s < c.start; });
    return *clips_.insert(at, std::move(clip));
}

float TrackAsset::ClipWeight(std::size_t index, double time) const {
    if (index >= clips_.size()) {
        return 0.0f;
    }
    const TimelineClip& clip = clips_[index];
    // The end is exclusive: where one clip ends and the next starts, the earlier one already
    // weighs 0.
    if (time < clip.start || time >= clip.end() || clip.duration <= 0.0) {
        return 0.0f;
    }
    double fadeIn = clip.easeInDuration;
    double fadeOut = clip.easeOutDuration;
    if (index > 0) {
        // A gap gives a negative overlap, which leaves the ease time in charge. Clips 0 to 4 and 3
        // to 6 overlap by 1, so at 3.5 each weighs 0.5.
        fadeIn = std::max(fadeIn, clips_[index - 1].end() - clip.start);
    }
    if (index + 1 < clips_.size()) {
        fadeOut = std::max(fadeOut, clip.end() - clips_[index + 1].start);
    }
    fadeIn = std::clamp(fadeIn, 0.0, clip.duration);
    fadeOut = std::clamp(fadeOut, 0.0, clip.duration);
    // The lower ramp wins: a clip of length 2 with both fades at 2 peaks at 0.5.
    double weight = 1.0;
    if (fadeIn > 0.0) {
        weight = std::min(weight, (time - clip.start) / fadeIn);
    }
    if (fadeOut > 0.0) {
        weight = std::min(weight, (clip.end() - time) / fadeOut);
    }
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

double TrackAsset::duration() const {
    double end = 0.0;
    for (const TimelineClip& clip : clips_) {
        end = std::max(end, clip.end());
    }
    for (const auto& child : children_) {
        end = std::max(end, child->duration());
    }
    return end;
}

}  // namespace engine
