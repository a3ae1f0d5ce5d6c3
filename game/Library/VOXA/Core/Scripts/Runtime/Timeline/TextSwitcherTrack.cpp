/*
 * Builds caption clips from a behaviour's values and supplies the mixer that blends them when the
 * timeline plays.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherTrack.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherClip.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherMixerBehaviour.h"

namespace VOXA {

engine::TimelineClip& TextSwitcherTrack::AddTextClip(double start, double duration,
                                                     const TextSwitcherBehaviour& behaviour) {
    auto clip = std::make_shared<TextSwitcherClip>();
    clip->name = behaviour.text;
    clip->template_ = behaviour;
    // The clip asset is moved into the track here, so it has to be filled in before this line;
    // afterwards only the returned timeline clip is used.
    engine::TimelineClip& made = AddClip(start, duration, std::move(clip));
    made.displayName = behaviour.text;
    return made;
}

std::unique_ptr<engine::TrackMixer> TextSwitcherTrack::CreateMixer() const {
    return std::make_unique<TextSwitcherMixerBehaviour>();
}

}  // namespace VOXA
