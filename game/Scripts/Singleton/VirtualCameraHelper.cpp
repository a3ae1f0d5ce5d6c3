/*
 * Walks the output tracks of the director's timeline and sets the brain as the binding of the
 * matching ones; the binding goes to the director, and the timeline is only read.
 */
#include "game/Scripts/Singleton/VirtualCameraHelper.h"

#include <typeinfo>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraTrack.h"

namespace GameSDK::Singleton {

void VirtualCameraHelper::SetCameraBrain(engine::PlayableDirector& director,
                                         engine::CameraBrain* brain) {
    const engine::TimelineAsset* timeline = director.timeline();
    if (!timeline) {
        return;
    }
    for (engine::TrackAsset* track : timeline->GetOutputTracks()) {
        // typeid compares the exact dynamic type, where a dynamic_cast would accept subclasses
        // too.
        if (typeid(*track) == typeid(engine::VirtualCameraTrack)) {
            director.SetGenericBinding(*track, brain);
        }
    }
}

}  // namespace GameSDK::Singleton
