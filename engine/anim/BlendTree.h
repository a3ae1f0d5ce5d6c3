#pragma once
// A one-dimensional blend tree: the motion of an animator state that mixes several child
// motions (clips, or blend trees of their own) by the value of one float parameter. Children
// sit at thresholds along the parameter; a value between two neighbours weighs them linearly,
// a value outside the thresholds takes the nearest end alone. Children play in step: each at
// the state's normalised time over its own length. A shared read-only asset, like a clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class BlendTree;

struct ChildMotion {
    float threshold = 0.0f;
    // One of the two; a child with neither adds nothing but still takes its share of weight.
    std::shared_ptr<const AnimationClip> clip;
    std::shared_ptr<const BlendTree> tree;
};

class BlendTree {
public:
    explicit BlendTree(std::string blendParameter = "Blend")
        : blendParameter_(std::move(blendParameter)) {}

    const std::string& blendParameter() const { return blendParameter_; }

    // Kept in threshold order; equal thresholds keep the order they were added in.
    void AddChild(float threshold, std::shared_ptr<const AnimationClip> clip);
    void AddChild(float threshold, std::shared_ptr<const BlendTree> tree);
    const std::vector<ChildMotion>& children() const { return children_; }

    // Each child's weight at this parameter value, in children() order, summing to 1 (all 0
    // without children). A value that is not a number weighs as the lowest threshold.
    std::vector<float> Weights(float value) const;

    // The longest length of any clip under the tree (0 without clips).
    float length() const;

    // Calls visit(clip, weight) for every clip under the tree with a weight above 0, the tree
    // itself weighing `weight`; read(name) gives a blend parameter's value.
    template <class Read, class Visit>
    void ForEachClip(float weight, const Read& read, const Visit& visit) const {
        if (children_.empty() || !(weight > 0.0f)) {
            return;
        }
        const std::vector<float> weights = Weights(read(blendParameter_));
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const float share = weight * weights[i];
            if (!(share > 0.0f)) {
                continue;
            }
            if (children_[i].clip) {
                visit(*children_[i].clip, share);
            } else if (children_[i].tree) {
                children_[i].tree->ForEachClip(share, read, visit);
            }
        }
    }

private:
    void Insert(ChildMotion child);

    std::string blendParameter_;
    std::vector<ChildMotion> children_;
};

}  // namespace engine
