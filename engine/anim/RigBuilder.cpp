#include "engine/anim/RigBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine {

void RigBuilder::Build() {
    constraints_.clear();
    for (RigConstraint* constraint : gameObject().GetComponentsInChildren<RigConstraint>(true)) {
        constraint->Bind();
        constraints_.emplace_back(constraint);
    }
    built_ = true;
}

void RigBuilder::Evaluate() {
    if (!built_) {
        Build();
    }
    for (const Ref<RigConstraint>& ref : constraints_) {
        if (RigConstraint* constraint = ref.get()) {
            constraint->Solve();  // a disabled constraint puts its bones back and stops there
        }
    }
}

void RigBuilder::LateUpdate() {
    const Animator* animator = gameObject().GetComponent<Animator>();
    if (animator && animator->isActiveAndEnabled()) {
        return;  // the animator evaluates the rig after its pose
    }
    Evaluate();
}

}  // namespace engine
