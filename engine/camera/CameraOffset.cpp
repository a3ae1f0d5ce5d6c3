/*
 * Adds the offset, turned by the rotation the state has at that moment, at the chosen stage alone.
 */
#include "engine/camera/CameraOffset.h"

namespace engine {

void CameraOffset::PostPipelineStage(VirtualCamera& /*camera*/, CameraStage stage,
                                     CameraState& state, float /*deltaTime*/) {
    if (stage == applyAfter && enabled()) {
        state.position += state.rotation * offset;
    }
}

}  // namespace engine
