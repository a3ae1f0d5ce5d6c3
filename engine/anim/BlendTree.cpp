/*
 * Keeps child motions sorted by threshold and turns a parameter value into one weight per child.
 * Both AddChild overloads go through Insert, and Weights depends on the order it keeps: the ends
 * are read from front and back, and neighbours lie side by side. length recurses into nested
 * trees.
 */
#include "engine/anim/BlendTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BlendTree::Insert(ChildMotion child) {
    // upper_bound lands after equal thresholds; lower_bound would put a new child before its
    // equals and reverse them.
    const auto at = std::upper_bound(children_.begin(), children_.end(), child.threshold,
                                     [](float threshold, const ChildMotion& existing) {
                                         return threshold < existing.threshold;
                                     });
    children_.insert(at, std::move(child));
}

void BlendTree::AddChild(float threshold, std::shared_ptr<const AnimationClip> clip) {
    ChildMotion child;
    child.threshold = threshold;
    child.clip = std::move(clip);
    Insert(std::move(child));
}

void BlendTree::AddChild(float threshold, std::shared_ptr<const BlendTree> tree) {
    ChildMotion child;
    child.threshold = threshold;
    child.tree = std::move(tree);
    Insert(std::move(child));
}

std::vector<float> BlendTree::Weights(float value) const {
    std::vector<float> weights(children_.size(), 0.0f);
    if (children_.empty()) {
        return weights;
    }
    // A NaN would fail the comparisons below and leave the weights at 0, so it joins the low end
    // here.
    if (std::isnan(value) || value <= children_.front().threshold) {
        weights.front() = 1.0f;
        return weights;
    }
    if (value >= children_.back().threshold) {
        weights.back() = 1.0f;
        return weights;
    }
    for (std::size_t i = 0; i + 1 < children_.size(); ++i) {
        const float low = children_[i].threshold;
        const float high = children_[i + 1].threshold;
        // With thresholds 0, 2 and 6, a value of 3 gives t = 0.25 and weights 0, 0.75, 0.25.
        if (value >= low && value < high) {
            const float t = (value - low) / (high - low);  // high > low: equal ones are skipped
            weights[i] = 1.0f - t;
            weights[i + 1] = t;
            break;
        }
    }
    return weights;
}

float BlendTree::length() const {
    float longest = 0.0f;
    for (const ChildMotion& child : children_) {
        if (child.clip) {
            longest = std::max(longest, child.clip->length());
        } else if (child.tree) {
            longest = std::max(longest, child.tree->length());
        }
    }
    return longest;
}

}  // namespace engine
