#pragma once
// An animation clip: keyed curves on named properties of an object tree (a path from the
// animated root, "" for the root itself) and timed events. Clips are shared, read-only assets;
// a ClipPlayer or an Animator samples them onto the objects they animate. Rotations are keyed
// as local Euler angles in degrees, one curve per axis.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    AnchoredPositionX,  // the object's RectTransform
    AnchoredPositionY,
    CanvasGroupAlpha,  // the object's CanvasGroup
    Float,             // handed to the binding's callback
};

// How time runs past a clip's end. Once stops the player's state at the end (the pose stays);
// ClampForever holds the last pose while the state keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// A float callback receives the object at the binding's path and the sampled value.
using AnimatedFloatSetter = std::function<void(GameObject& target, float value)>;

struct CurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
    // Float bindings only: the name under which clips blend the value, and who receives it.
    std::string floatName;
    AnimatedFloatSetter setter;
};

// A call at a time of the clip (seconds), delivered by name to the handlers registered on the
// player or animator that plays it.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = "New Animation", WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool isLooping() const {
        return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong;
    }

    // The explicit length when one was set, else the time of the last key of any curve (0 for a
    // clip without keys).
    float length() const;
    void SetLength(float seconds);

    // Replaces any curve already bound to the same path and property.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // Replaces any float curve of the same path and name.
    void SetFloatCurve(std::string path, std::string name, AnimationCurve curve,
                       AnimatedFloatSetter setter);
    void ClearCurves() { bindings_.clear(); }
    const std::vector<CurveBinding>& bindings() const { return bindings_; }

    // Kept in time order; events at equal times keep the order they were added in.
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // A time of play brought into the clip's 0..length by its wrap mode.
    float WrapTime(float time) const;

private:
    std::string name_;
    WrapMode wrapMode_;
    float explicitLength_ = -1.0f;
    std::vector<CurveBinding> bindings_;
    std::vector<AnimationEvent> events_;
};

// Calls visit for every event whose time, repeated every `length` seconds when `looping`,
// lies in the played span (from, to] (or [from, to] when includeFrom). Times are unwrapped
// seconds of play: a looping state at 2.5 s of a 1 s clip is in its third pass.
void ForEachEventPassed(const std::vector<AnimationEvent>& events, float length, bool looping,
                        float from, float to, bool includeFrom,
                        const std::function<void(const AnimationEvent&)>& visit);

}  // namespace engine
