#pragma once
// A clip on a timeline track: where it starts, how long it lasts, how long it fades in and out,
// and the asset that carries its data. Overlapping clips of a track cross-fade over their
// overlap. Weights are linear ramps.
#include <memory>
#include <string>

#include "engine/anim/PlayableAsset.h"

namespace engine {

struct TimelineClip {
    double start = 0.0;
    double duration = 1.0;
    double easeInDuration = 0.0;
    double easeOutDuration = 0.0;
    std::string displayName;
    std::shared_ptr<const PlayableAsset> asset;

    double end() const { return start + duration; }
    // The clip's data as its own type, or none.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(asset.get());
    }
};

}  // namespace engine
