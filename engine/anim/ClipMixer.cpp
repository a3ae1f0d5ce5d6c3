/*
 * Accumulates weighted curve values per object and property, then writes one blended value for
 * each. Add resolves a binding's path to an object, evaluates the curve and adds to the matching
 * channel; Apply divides by the collected weight, fades against the current value when that weight
 * is below 1, and empties the channels. Euler angles take a path of their own through both steps,
 * because the three axes share one rotation. Channels point at bindings inside the clips, so the
 * clips must stay alive and unchanged until Apply has run.
 */
#include "engine/anim/ClipMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool IsEuler(AnimatedProperty property) {
    return property == AnimatedProperty::LocalEulerX || property == AnimatedProperty::LocalEulerY ||
           property == AnimatedProperty::LocalEulerZ;
}

// An empty path names the root itself. A path that leads nowhere gives null, and Add then skips
// that binding while the clip's others still play.
GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) {
        return &root;
    }
    Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

// The property's value now, for the share of weight no clip takes; false when it has none.
bool Current(GameObject& target, AnimatedProperty property, float& value) {
    const Transform& t = target.transform();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
            value = t.localPosition().x;
            return true;
        case AnimatedProperty::LocalPositionY:
            value = t.localPosition().y;
            return true;
        case AnimatedProperty::LocalPositionZ:
            value = t.localPosition().z;
            return true;
        case AnimatedProperty::LocalEulerX:
        case AnimatedProperty::LocalEulerY:
        case AnimatedProperty::LocalEulerZ:
            // Returning false here keeps a caller from fading one angle alone.
            return false;  // blended per object by Apply
        case AnimatedProperty::LocalScaleX:
            value = t.localScale().x;
            return true;
        case AnimatedProperty::LocalScaleY:
            value = t.localScale().y;
            return true;
        case AnimatedProperty::LocalScaleZ:
            value = t.localScale().z;
            return true;
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY: {
            const RectTransform* rect = RectTransform::Of(target);
            if (!rect) {
                return false;
            }
            const Vector2 p = rect->anchoredPosition();
            value = property == AnimatedProperty::AnchoredPositionX ? p.x : p.y;
            return true;
        }
        case AnimatedProperty::CanvasGroupAlpha: {
            const CanvasGroup* group = target.GetComponent<CanvasGroup>();
            if (!group) {
                return false;
            }
            value = group->alpha();
            return true;
        }
        case AnimatedProperty::Float:
            // A Float is known only through its setter, so there is no value to read back and
            // Apply writes it without a fade.
            return false;
    }
    return false;
}

// Writes one component and puts the others back as they are now, so channels for X and Y of the
// same vector can be written one after the other without undoing each other. A target without the
// needed component is passed over.
void Write(GameObject& target, const CurveBinding& binding, float value) {
    Transform& t = target.transform();
    // Takes the vector by value: the caller's copy of the current vector is changed, not the
    // transform's own.
    const auto setAxis = [](Vector3 v, int axis, float x) {
        v[axis] = x;
        return v;
    };
    switch (binding.property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            // Relies on the X, Y and Z enumerators following each other in that order:
            // LocalPositionY minus LocalPositionX is 1, the index of y. The scale case and the
            // Euler axes in Apply rely on the same layout.
            const int axis = static_cast<int>(binding.property) -
                             static_cast<int>(AnimatedProperty::LocalPositionX);
            t.SetLocalPosition(setAxis(t.localPosition(), axis, value));
            return;
        }
        case AnimatedProperty::LocalEulerX:
        case AnimatedProperty::LocalEulerY:
        case AnimatedProperty::LocalEulerZ:
            return;  // written together per object by Apply
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            const int axis = static_cast<int>(binding.property) -
                             static_cast<int>(AnimatedProperty::LocalScaleX);
            t.SetLocalScale(setAxis(t.localScale(), axis, value));
            return;
        }
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
            if (RectTransform* rect = RectTransform::Of(target)) {
                Vector2 p = rect->anchoredPosition();
                (binding.property == AnimatedProperty::AnchoredPositionX ? p.x : p.y) = value;
                rect->SetAnchoredPosition(p);
            }
            return;
        case AnimatedProperty::CanvasGroupAlpha:
            if (CanvasGroup* group = target.GetComponent<CanvasGroup>()) {
                group->SetAlpha(value);
            }
            return;
        case AnimatedProperty::Float:
            if (binding.setter) {
                binding.setter(target, value);
            }
            return;
    }
}

}  // namespace

// Finds the channel for this object and property, or opens one. Float bindings all share one
// property value, so they are told apart by name as well. The returned reference holds only until
// the next call, since push_back may move the channels.
ClipMixer::Channel& ClipMixer::ChannelFor(GameObject& target, const CurveBinding& binding) {
    for (Channel& channel : channels_) {
        if (channel.target.get() == &target && channel.property == binding.property &&
            (binding.property != AnimatedProperty::Float ||
             channel.binding->floatName == binding.floatName)) {
            return channel;
        }
    }
    channels_.push_back({Ref<GameObject>(target), binding.property, &binding});
    return channels_.back();
}

void ClipMixer::Add(const AnimationClip& clip, float time, float weight) {
    GameObject* root = root_.get();
    // Written as a negated comparison so that a NaN weight is refused along with zero and negative
    // ones. Apply and Add both count on the weights added being above 0.
    if (!root || !(weight > 0.0f)) {
        return;
    }
    for (const CurveBinding& binding : clip.bindings()) {
        GameObject* target = Resolve(*root, binding.path);
        // A curve without keys has no value to give; skipping it leaves the property alone instead
        // of pulling it somewhere.
        if (!target || binding.curve.length() == 0) {
            continue;
        }
        Channel& channel = ChannelFor(*target, binding);
        float value = binding.curve.Evaluate(time);
        if (IsEuler(binding.property)) {
            // A weight of 0 means nothing has been added to this channel yet, so this value
            // becomes the reference the later angles are unwrapped around.
            if (channel.weight == 0.0f) {
                channel.first = value;
            }
            // Angles blend the short way round: 350 and 10 meet at 0, not at 180.
            value = channel.first + Mathf::DeltaAngle(channel.first, value);
        }
        // For angles 350 and 10 at weight 0.5 each, the second enters as 370, the sum is 360 and
        // the result is a full turn, the same as 0.
        channel.sum += value * weight;
        channel.weight += weight;
    }
}

void ClipMixer::Apply() {
    // Euler axes of one object are written together: writing one axis at a time would read the
    // others back from the quaternion, which may name the same turn with other angles.
    struct EulerWrite {
        GameObject* target;
        Vector3 angles;
    };
    std::vector<EulerWrite> eulerWrites;
    for (const Channel& channel : channels_) {
        GameObject* target = channel.target.get();
        if (!target || !(channel.weight > 0.0f)) {
            continue;
        }
        // Dividing by the total makes this a weighted average: values 2 and 6 at weights 1 and 3
        // give 20 / 4 = 5.
        float value = channel.sum / channel.weight;
        float current = 0.0f;
        if (!IsEuler(channel.property)) {
            // Below full weight the average is mixed with what the object has now: current 0, clip
            // value 10 and weight 0.3 give 3.
            if (channel.weight < 1.0f && Current(*target, channel.property, current)) {
                value = current + (value - current) * channel.weight;
            }
            Write(*target, *channel.binding, value);
            continue;
        }
        // The object's angles are read once, when its first Euler channel turns up. Axes without a
        // channel keep the angle read here, and later channels of the same object fill in the same
        // entry.
        auto write = std::find_if(eulerWrites.begin(), eulerWrites.end(),
                                  [&](const EulerWrite& w) { return w.target == target; });
        if (write == eulerWrites.end()) {
            eulerWrites.push_back({target, target->transform().localEulerAngles()});
            write = eulerWrites.end() - 1;
        }
        const int axis =
            static_cast<int>(channel.property) - static_cast<int>(AnimatedProperty::LocalEulerX);
        if (channel.weight < 1.0f) {
            value = Mathf::LerpAngle(write->angles[axis], value, channel.weight);
        }
        write->angles[axis] = value;
    }
    // Written only after all channels have been seen, so that each object gets its three angles in
    // one call.
    for (const EulerWrite& write : eulerWrites) {
        write.target->transform().SetLocalEulerAngles(write.angles);
    }
    channels_.clear();
}

}  // namespace engine
