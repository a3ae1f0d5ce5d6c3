#pragma once
// The base of every widget the player can press or select (buttons, toggles, sliders, input
// fields): the interactable flag (gated by canvas groups above), the state it is in (normal,
// highlighted under the pointer, pressed, selected, disabled) and the transition that shows
// it on its target graphic, and navigation to its neighbours. Subclasses override
// DoStateTransition to add their own effects; the event handlers are virtual too.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SelectionTransition.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler,
                   public ICanvasGroupListener {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag and every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState state) { spriteState_ = std::move(state); }
    const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
    void SetAnimationTriggers(AnimationTriggers triggers) {
        animationTriggers_ = std::move(triggers);
    }
    // The trigger an animation transition set last (read by an animator).
    const std::string& lastAnimationTrigger() const { return lastTrigger_; }

    // The graphic that shows the state; a Graphic on the same object when not set.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;

    const Navigation& navigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }

    SelectionState currentSelectionState() const;
    bool IsHighlighted() const { return isPointerInside_ && !isPointerDown_; }
    bool IsPressed() const { return isPointerDown_; }

    // Makes this the event system's selection.
    virtual void Select();

    Selectable* FindSelectable(const Vector2& direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // Every enabled selectable on an active object.
    static std::vector<Selectable*> allSelectables();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnCanvasGroupChanged() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override;

protected:
    // Shows the state: tints the target graphic (fading on real time unless instant), swaps
    // its sprite or sets the animation trigger.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers animationTriggers_;
    std::string lastTrigger_;
    Ref<Graphic> targetGraphic_;
    Navigation navigation_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
