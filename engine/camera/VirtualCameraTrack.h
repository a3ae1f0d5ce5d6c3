#pragma once
// A timeline track of camera shots, bound to a camera brain. While a shot's clip plays the
// brain shows its virtual camera whatever the priorities; overlapping shots cross-fade, and a
// shot's ease-in and ease-out blend from and back to the brain's own choice. When the graph
// stops the brain goes back to its own choice.
#include <memory>

#include "engine/anim/PlayableAsset.h"
#include "engine/anim/TrackAsset.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"

namespace engine {

class VirtualCameraShot : public PlayableAsset {
public:
    Ref<VirtualCamera> virtualCamera;
};

class VirtualCameraTrack : public TrackAsset {
public:
    TimelineClip& AddShot(double start, double duration, VirtualCamera& camera);
    std::unique_ptr<TrackMixer> CreateMixer() const override;
};

}  // namespace engine
