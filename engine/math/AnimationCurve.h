#pragma once
// A keyed curve of one float over time (torque curves, eases, volume fades). Between keys it is
// a cubic Hermite spline from the tangents, or a weighted Bezier where a key's weightedMode asks
// for it; outside the keys it holds the first or last value. Keys are always sorted by time.
#include <initializer_list>
#include <vector>

namespace engine {

// Which of a key's tangent weights shape the curve; unweighted sides act as weight 1/3.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per time unit) arriving at and leaving the key. An infinite tangent makes a
    // step: the curve holds the earlier key's value until the next key.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // How far the tangent handle reaches, as a fraction 0..1 of the time to the neighbour.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at equal times are kept in order (a jump in the curve).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat at both ends: an S-shaped ease from (t0, v0) to (t1, v1).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    // 0 without keys, the key's value with one, clamped to the end values outside the keys.
    float Evaluate(float time) const;

    // Inserts in time order and returns the new index; -1 (and no change) when a key already
    // sits at that time. The (time, value) form gives the key smooth tangents.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    // Replaces the key at index and returns its new index. When another key already sits at
    // key.time, the replaced key keeps its old time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;

    // Sets both tangents of the key to one slope blended from the slopes to its neighbours:
    // weight 0 is their average, +1 the incoming slope only, -1 the outgoing one.
    void SmoothTangents(int index, float weight);
    // Smooth tangents for every key, limited so that the curve never overshoots the keys'
    // values: flat at peaks and valleys, monotonic where the keys are. For curves built from
    // data (torque tables and the like).
    void AutoTangents();

private:
    bool ValidIndex(int index) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
