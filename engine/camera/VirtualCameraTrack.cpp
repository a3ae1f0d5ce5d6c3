/*
 * Drives a camera brain from timeline clips. Each frame the mixer picks at most two weighted shots
 * and hands them to the brain as one override, whose id it keeps and passes back on the next
 * frame. The override is released when no shot has weight, the binding changes or the graph stops.
 */
#include "engine/camera/VirtualCameraTrack.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

class VirtualCameraMixer : public TrackMixer {
public:
    void ProcessFrame(const MixerFrame& frame, Object* binding) override {
        auto* brain = dynamic_cast<CameraBrain*>(binding);
        if (brain != brain_.get()) {
            Release();  // re-bound: the old brain goes back to its own choice
        }
        if (!brain) {
            return;
        }
        brain_.Reset(brain);
        struct Shot {
            VirtualCamera* camera;
            float weight;
        };
        Shot shots[2] = {};
        int count = 0;
        // Inputs without a camera or weight are passed over. The first two left are used in input
        // order, which makes the earlier one the side blended from.
        for (const MixerInput& input : frame.inputs) {
            const auto* shot = input.As<VirtualCameraShot>();
            VirtualCamera* camera = shot ? shot->virtualCamera.get() : nullptr;
            if (camera && input.weight > 0.0f && count < 2) {
                shots[count++] = {camera, input.weight};
            }
        }
        if (count == 0) {
            Release();
            return;
        }
        // A lone shot keeps its raw weight with no camera to come from: at 0.3 during an ease-in
        // it is 30 % blended in over the brain's own choice.
        if (count == 1) {
            overrideId_ =
                brain->SetCameraOverride(overrideId_, nullptr, shots[0].camera, shots[0].weight);
            return;
        }
        // Two shots are normalised against each other: weights 0.3 and 0.6 give the second 0.6 /
        // 0.9, about 0.67.
        const float total = shots[0].weight + shots[1].weight;
        overrideId_ = brain->SetCameraOverride(overrideId_, shots[0].camera, shots[1].camera,
                                               shots[1].weight / total);
    }

    void OnGraphStop(Object* /*binding*/) override { Release(); }

private:
    // Can be called repeatedly: with no brain or a negative id it only resets the fields.
    void Release() {
        if (CameraBrain* brain = brain_.get(); brain && overrideId_ >= 0) {
            brain->ReleaseCameraOverride(overrideId_);
        }
        overrideId_ = -1;
        brain_.Reset();
    }

    Ref<CameraBrain> brain_;
    int overrideId_ = -1;
};

}  // namespace

TimelineClip& VirtualCameraTrack::AddShot(double start, double duration, VirtualCamera& camera) {
    auto shot = std::make_shared<VirtualCameraShot>();
    shot->name = camera.gameObject().name();
    shot->virtualCamera.Reset(&camera);
    return AddClip(start, duration, std::move(shot));
}

std::unique_ptr<TrackMixer> VirtualCameraTrack::CreateMixer() const {
    return std::make_unique<VirtualCameraMixer>();
}

}  // namespace engine
