#pragma once
// The rig of an animated object: the rig constraints below it, applied in hierarchy order after
// the pose is written. An Animator on the same object evaluates the rig right after its pose;
// without one the rig evaluates itself every LateUpdate. Build (also run at the first
// evaluation) collects the constraints and has each take its objects; call it again after
// changing a constraint's targets or sources.
#include <vector>

#include "engine/anim/RigConstraint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class RigBuilder : public Behaviour {
public:
    RigBuilder() = default;
    // A copy builds its own rig from its own constraints.
    RigBuilder(const RigBuilder& other) : Behaviour(other) {}

    void Build();
    void Evaluate();
    bool isBuilt() const { return built_; }
    int constraintCount() const { return static_cast<int>(constraints_.size()); }

    void LateUpdate() override;

private:
    std::vector<Ref<RigConstraint>> constraints_;
    bool built_ = false;
};

}  // namespace engine
