/*
 * Steps through the instructions by game time, with current_ as the shot shown and elapsed_ as the
 * time spent in it. Each change of shot goes through ShowCurrent, which enables that shot's camera
 * and disables the others.
 */
#include "engine/camera/BlendListCamera.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace engine {

void BlendListCamera::OnTransitionFromCamera(const VirtualCamera* from, const Vector3& /*worldUp*/,
                                             float /*deltaTime*/) {
    if (from != nullptr) {
        return;
    }
    current_ = 0;
    elapsed_ = 0.0f;
    for (BlendListInstruction& instruction : instructions) {
        if (VirtualCamera* camera = instruction.camera.get()) {
            camera->InvalidateState();
        }
    }
    ShowCurrent();
}

void BlendListCamera::OnEnable() {
    current_ = 0;
    elapsed_ = 0.0f;
    ShowCurrent();
}

void BlendListCamera::Update() {
    if (instructions.empty()) {
        return;
    }
    elapsed_ += Time::deltaTime();
    const int last = static_cast<int>(instructions.size()) - 1;
    // The time left over carries into the next shot: at 2.1 s with a hold of 2 s, the next starts
    // at 0.1 s. One long frame can pass several shots. The last shot's hold is not read.
    while (current_ < last && elapsed_ >= instructions[static_cast<std::size_t>(current_)].hold) {
        elapsed_ -= instructions[static_cast<std::size_t>(current_)].hold;
        ++current_;
        ShowCurrent();
    }
}

void BlendListCamera::ShowCurrent() {
    for (std::size_t i = 0; i < instructions.size(); ++i) {
        if (VirtualCamera* camera = instructions[i].camera.get()) {
            camera->SetEnabled(static_cast<int>(i) == current_);
        }
    }
}

void BlendListCamera::RemapReferences(const ObjectRemap& remap) {
    for (BlendListInstruction& instruction : instructions) {
        instruction.camera = remap.Remap(instruction.camera);
    }
}

}  // namespace engine
