#pragma once
// The rider's ragdoll switch on a bike: the game's component among the bike's children (its
// RagdollEnabler), which the bike finds by this interface when it is created. The bike's crash
// throws the rider off as a ragdoll, its reset brings the animated rider back. A bike without
// one simply has no ragdoll.
namespace VOXA {

class IRiderRagdoll {
public:
    virtual ~IRiderRagdoll() = default;
    virtual void EnableRagdoll() = 0;
    virtual void EnableAnimator() = 0;
};

}  // namespace VOXA
