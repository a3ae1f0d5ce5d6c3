#pragma once
// Binds a timeline's camera-shot tracks to a camera brain before the timeline plays (the race
// countdown does this with the race camera's brain). Only tracks of exactly the engine's
// virtual-camera track type are bound; other tracks, subclasses included, keep their bindings.
namespace engine {
class CameraBrain;
class PlayableDirector;
}  // namespace engine

namespace GameSDK::Singleton {

class VirtualCameraHelper {
public:
    // Nothing happens when the director's asset is not a timeline.
    static void SetCameraBrain(engine::PlayableDirector& director, engine::CameraBrain* brain);
};

}  // namespace GameSDK::Singleton
