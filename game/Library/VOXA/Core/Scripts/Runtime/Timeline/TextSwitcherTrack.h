#pragma once
// A timeline track that drives one text (bind an engine::Text to it on the director) from
// TextSwitcherClip clips: captions that change over a sequence, like the countdown's.
#include <memory>

#include "engine/anim/TrackAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherBehaviour.h"

namespace VOXA {

class TextSwitcherTrack : public engine::TrackAsset {
public:
    // A clip showing `behaviour` from `start` for `duration` seconds.
    engine::TimelineClip& AddTextClip(double start, double duration,
                                      const TextSwitcherBehaviour& behaviour);
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override;
};

}  // namespace VOXA
