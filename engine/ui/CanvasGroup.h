#pragma once
// Fades and gates a whole UI subtree: alpha multiplies every graphic below, interactable gates
// every selectable below, blocksRaycasts lets pointer hits pass through when false. Groups on
// the way up combine (alphas multiply, the flags must all be true) up to and including a group
// that ignores its parents. Only enabled groups count.
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

// Told when a canvas group above it changes what it allows.
class ICanvasGroupListener {
public:
    virtual ~ICanvasGroupListener() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // What the groups on this object and above allow it.
    static CanvasGroupState Combined(const GameObject& object);

    void OnEnable() override { NotifyBelow(); }
    void OnDisable() override { NotifyBelow(); }

private:
    void NotifyBelow() const;

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
