/*
 * Chooses, blends and publishes one camera pose per update. UpdateBrain advances the blend, asks
 * the registry for the highest camera, starts a blend if that choice changed, updates the cameras
 * in use and mixes their states, with any timeline override on top. Publish stores the result in
 * output_, which is also the starting pose when a blend is interrupted and the pose held when
 * there is no camera.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

// A new setting has to be added to this list by hand or copies lose it. The active camera, blend,
// overrides and live list are left out on purpose of a fresh start.
CameraBrain::CameraBrain(const CameraBrain& other)
    : Behaviour(other),
      defaultBlend(other.defaultBlend),
      customBlends(other.customBlends),
      updateMethod(other.updateMethod),
      ignoreTimeScale(other.ignoreTimeScale),
      worldUp(other.worldUp),
      output_(other.output_) {}

void CameraBrain::OnEnable() {
    // Without a camera UpdateBrain publishes output_ again, so it is seeded from the transform;
    // otherwise the object would jump to a default pose.
    if (!active_) {
        output_.position = transform().position();
        output_.rotation = transform().rotation();
    }
}

VirtualCamera* CameraBrain::activeVirtualCamera() const {
    if (const Override* top = TopOverride(); top && top->camB && top->weight > 0.0f) {
        return top->camB.get();
    }
    return active_.get();
}

std::optional<CameraBlendInfo> CameraBrain::activeBlend() const {
    if (!blend_) {
        return std::nullopt;
    }
    CameraBlendInfo info;
    info.from = blend_->fromName;
    info.to = active_ ? active_->gameObject().name() : std::string();
    info.elapsed = blend_->elapsed;
    info.duration = blend_->definition.time;
    // The division cannot be by zero, since a blend is stored only when IsCut is false, which
    // requires a time above 0. With EaseInOut, 0.5 s of 2 s is progress 0.25 and weight about
    // 0.156.
    info.weight = blend_->definition.Weight(blend_->elapsed / blend_->definition.time);
    return info;
}

ICameraOutput* CameraBrain::outputCamera() const {
    return gameObject().GetComponent<ICameraOutput>();
}

void CameraBrain::ManualUpdate(float deltaTime) {
    UpdateBrain(deltaTime);
}

int CameraBrain::SetCameraOverride(int overrideId, VirtualCamera* camA, VirtualCamera* camB,
                                   float weightB) {
    const float weight = std::isfinite(weightB) ? Mathf::Clamp01(weightB) : 0.0f;
    for (Override& existing : overrides_) {
        if (existing.id == overrideId) {
            existing.camA.Reset(camA);
            existing.camB.Reset(camB);
            existing.weight = weight;
            return overrideId;
        }
    }
    Override made;
    // Ids start at 1, so -1 matches no entry. An id already released is not revived: the caller
    // gets a new one and must keep it.
    made.id = ++nextOverrideId_;
    made.camA.Reset(camA);
    made.camB.Reset(camB);
    made.weight = weight;
    overrides_.push_back(made);
    return made.id;
}

void CameraBrain::ReleaseCameraOverride(int overrideId) {
    std::erase_if(overrides_, [&](const Override& o) { return o.id == overrideId; });
}

const CameraBrain::Override* CameraBrain::TopOverride() const {
    // Made last wins; the list is in the order they were made.
    for (auto it = overrides_.rbegin(); it != overrides_.rend(); ++it) {
        // An override without a camB has nothing to show, so an older one may take over.
        if (it->camB) {
            return &*it;
        }
    }
    return nullptr;
}

void CameraBrain::LateUpdate() {
    if (updateMethod == BrainUpdateMethod::LateUpdate) {
        UpdateBrain(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void CameraBrain::FixedUpdate() {
    if (updateMethod == BrainUpdateMethod::FixedUpdate) {
        UpdateBrain(Time::deltaTime());
    }
}

void CameraBrain::UpdateBrain(float deltaTime) {
    // A negative or non-finite step counts as 0, so blends never run backwards.
    const float dt = std::isfinite(deltaTime) ? std::max(0.0f, deltaTime) : 0.0f;

    // The blend under way moves on first: a blend begun this update shows its start.
    if (blend_) {
        blend_->elapsed += dt;
        if (blend_->elapsed >= blend_->definition.time) {
            blend_.reset();
        }
    }

    VirtualCamera* chosen = Engine::Instance().GetOrAddSystem<VirtualCameraRegistry>().Highest();
    VirtualCamera* previous = active_.get();
    if (chosen != previous) {
        // Must be read before the reset below, which makes isBlending false.
        const bool wasBlending = isBlending();
        blend_.reset();
        // With no camera on one side there is nothing to blend, and the change is immediate.
        if (previous && chosen) {
            const CameraBlendDefinition definition =
                FindBlend(customBlends, defaultBlend, previous->gameObject().name(),
                          chosen->gameObject().name());
            if (!definition.IsCut()) {
                Blend blend;
                // An empty from marks a frozen pose: no camera refreshes fromState later, so the
                // blend leaves from the pose on screen without a jump.
                blend.from.Reset(wasBlending ? nullptr : previous);
                blend.fromName = wasBlending ? std::string() : previous->gameObject().name();
                // From a blend under way the new one starts at the pose shown now.
                blend.fromState = wasBlending ? output_ : previous->state();
                blend.definition = definition;
                blend_ = blend;
            }
        }
        active_.Reset(chosen);
    }

    // The cameras shown or blended this update; a camera that was not live last time starts
    // afresh, one that is no longer live forgets its damping.
    std::vector<Ref<VirtualCamera>> live;
    // Skips duplicates, as when the chosen camera is also an override's camB; otherwise it would
    // be updated twice by dt in one frame.
    const auto addLive = [&](VirtualCamera* camera) {
        if (camera && std::none_of(live.begin(), live.end(), [&](const Ref<VirtualCamera>& r) {
                return r.get() == camera;
            })) {
            live.emplace_back(camera);
        }
    };
    addLive(chosen);
    if (blend_) {
        addLive(blend_->from.get());
    }
    const Override* top = TopOverride();
    if (top) {
        addLive(top->camA.get());
        addLive(top->camB.get());
    }
    for (const Ref<VirtualCamera>& was : live_) {
        VirtualCamera* camera = was.get();
        if (camera && std::none_of(live.begin(), live.end(), [&](const Ref<VirtualCamera>& r) {
                return r.get() == camera;
            })) {
            camera->InvalidateState();
        }
    }
    for (const Ref<VirtualCamera>& ref : live) {
        VirtualCamera* camera = ref.get();
        const bool wasLive =
            std::any_of(live_.begin(), live_.end(),
                        [&](const Ref<VirtualCamera>& r) { return r.get() == camera; });
        if (!wasLive) {
            camera->InvalidateState();
        }
        camera->UpdateCameraState(worldUp, dt);
    }
    // Replaced only now, because both loops above compare against the previous update's list.
    live_ = std::move(live);

    CameraState shown = output_;
    if (chosen) {
        shown = chosen->state();
        if (blend_) {
            if (VirtualCamera* from = blend_->from.get()) {
                // Taken anew each update, so the old camera keeps moving during the blend. If it
                // goes away, the last state remains.
                blend_->fromState = from->state();
            }
            const float weight =
                blend_->definition.Weight(blend_->elapsed / blend_->definition.time);
            shown = CameraState::Lerp(blend_->fromState, chosen->state(), weight);
        }
    }
    if (top) {
        // Without a camA the override mixes over the brain's own result, including a blend under
        // way: weight 0.25 goes a quarter of the way to camB.
        const CameraState base = top->camA ? top->camA->state() : shown;
        shown = CameraState::Lerp(base, top->camB->state(), top->weight);
    }
    Publish(shown);
}

void CameraBrain::Publish(const CameraState& state) {
    output_ = state;
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (ICameraOutput* output = outputCamera()) {
        output->ApplyCameraState(state);
    }
}

}  // namespace engine
