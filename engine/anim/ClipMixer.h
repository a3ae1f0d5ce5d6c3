#pragma once
// Blends what several clips, each at its own time and weight, write to one object tree, then
// writes the result. Weights below 1 in total keep the rest of each property's current value
// (a fade-in starts from where the object stands); above 1 they are normalised. Properties no
// clip keys are left alone. Used for one evaluation: make, Add, Apply, drop.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class ClipMixer {
public:
    explicit ClipMixer(GameObject& root) : root_(&root) {}

    // time is in the clip's own 0..length (see AnimationClip::WrapTime).
    void Add(const AnimationClip& clip, float time, float weight);
    void Apply();

private:
    struct Channel {
        Ref<GameObject> target;
        AnimatedProperty property;
        const CurveBinding* binding;  // the first clip's binding (float name and setter)
        float first = 0.0f;           // Euler channels blend around the first value
        float sum = 0.0f;
        float weight = 0.0f;
    };

    Channel& ChannelFor(GameObject& target, const CurveBinding& binding);

    Ref<GameObject> root_;
    std::vector<Channel> channels_;
};

}  // namespace engine
