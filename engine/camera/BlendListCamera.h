#pragma once
// A shot sequence: its child virtual cameras shown one after another, each held for its time,
// then the last stays. Only the current shot's camera is enabled, so the brain blends from shot
// to shot with its own blends. The sequence starts over when the object is enabled, or when
// told it starts from no previous camera (OnTransitionFromCamera with none).
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

struct BlendListInstruction {
    Ref<VirtualCamera> camera;
    float hold = 2.0f;  // seconds this shot stays before the next
};

class BlendListCamera : public Behaviour {
public:
    std::vector<BlendListInstruction> instructions;

    int currentInstruction() const { return current_; }
    float elapsed() const { return elapsed_; }

    // Starts the sequence again at its first shot when `from` is none; a transition from
    // another camera keeps the sequence where it is.
    void OnTransitionFromCamera(const VirtualCamera* from, const Vector3& worldUp, float deltaTime);

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    void ShowCurrent();

    int current_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace engine
