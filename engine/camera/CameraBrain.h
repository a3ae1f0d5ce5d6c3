#pragma once
// The camera brain sits on the rendering camera's object and shows the virtual cameras: the
// enabled one of highest priority (ties: the most recently enabled), moving from the old one
// to a new one with the blend the brain's blend list names for the pair (or its default).
// It updates in the physics step or after the frame's updates (LateUpdate), or when told to,
// and writes the result to its own transform, to outputState() and to an ICameraOutput on its
// object. A timeline may override the choice for a while (see VirtualCameraTrack).
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/ICameraOutput.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

// Numbered as scene data and the race's camera settings store them.
enum class BrainUpdateMethod { FixedUpdate = 0, LateUpdate = 1, ManualUpdate = 2 };

// The blend under way: from which camera (empty name for a frozen pose) to which, how far.
struct CameraBlendInfo {
    std::string from;
    std::string to;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float weight = 0.0f;  // of the new camera
};

class CameraBrain : public Behaviour {
public:
    CameraBrain() = default;
    // A copy shows nothing yet: its blends and overrides start afresh.
    CameraBrain(const CameraBrain& other);

    CameraBlendDefinition defaultBlend{BlendStyle::EaseInOut, 2.0f};
    std::vector<CustomBlend> customBlends;
    BrainUpdateMethod updateMethod = BrainUpdateMethod::LateUpdate;
    // LateUpdate on real time: blends and damping go on while the game is paused.
    bool ignoreTimeScale = false;
    Vector3 worldUp{0.0f, 1.0f, 0.0f};

    // The camera shown (an override's camera while a timeline holds the view), or none.
    VirtualCamera* activeVirtualCamera() const;
    bool isBlending() const { return blend_.has_value(); }
    std::optional<CameraBlendInfo> activeBlend() const;
    const CameraState& outputState() const { return output_; }
    ICameraOutput* outputCamera() const;

    // One update now by deltaTime (for ManualUpdate, and tests).
    void ManualUpdate(float deltaTime);

    // A timeline's hold on the view: camB with weight weightB over camA (or over the brain's
    // own choice when camA is none). Returns the id to pass again next frame and to release;
    // pass -1 to make a new one. The most recently made override wins.
    int SetCameraOverride(int overrideId, VirtualCamera* camA, VirtualCamera* camB, float weightB);
    void ReleaseCameraOverride(int overrideId);

    void OnEnable() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    struct Blend {
        Ref<VirtualCamera> from;
        std::string fromName;
        CameraState fromState;  // the source's last state, kept when it goes away
        CameraBlendDefinition definition;
        float elapsed = 0.0f;
    };
    struct Override {
        int id = 0;
        Ref<VirtualCamera> camA;
        Ref<VirtualCamera> camB;
        float weight = 1.0f;
    };

    void UpdateBrain(float deltaTime);
    const Override* TopOverride() const;
    void Publish(const CameraState& state);

    Ref<VirtualCamera> active_;
    std::optional<Blend> blend_;
    std::vector<Override> overrides_;
    int nextOverrideId_ = 0;
    std::vector<Ref<VirtualCamera>> live_;
    CameraState output_;
};

}  // namespace engine
