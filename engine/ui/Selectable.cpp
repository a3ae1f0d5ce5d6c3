/*
 * Turns pointer, selection and canvas group events into one visible state for a widget, and picks
 * the widget that a directional move goes to. The pointer and selection handlers each record a
 * flag and then call EvaluateAndTransition, which derives a single state from the flags and hands
 * it to the virtual DoStateTransition. Enabling registers the widget with UISystem, and the
 * directional search goes through that registry. The event system holds the actual selection;
 * hasSelection_ is a local mirror of it, so code that wants to change the selection goes through
 * the event system, not the flag.
 */
#include "engine/ui/Selectable.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Copies the setup only. The pointer and selection flags and lastTrigger_ keep their defaults, so
// a copy of a pressed widget does not start out pressed. The target graphic and explicit
// neighbours still refer to the source's objects until RemapReferences runs.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      animationTriggers_(other.animationTriggers_),
      targetGraphic_(other.targetGraphic_),
      navigation_(other.navigation_) {}

void Selectable::RemapReferences(const ObjectRemap& remap) {
    targetGraphic_ = remap.Remap(targetGraphic_);
    navigation_.selectOnUp = remap.Remap(navigation_.selectOnUp);
    navigation_.selectOnDown = remap.Remap(navigation_.selectOnDown);
    navigation_.selectOnLeft = remap.Remap(navigation_.selectOnLeft);
    navigation_.selectOnRight = remap.Remap(navigation_.selectOnRight);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) {
        return;
    }
    // Stored before the selection is dropped, so that any state evaluated during the deselection
    // already comes out as Disabled.
    interactable_ = interactable;
    if (!interactable_ && EventSystem::current() &&
        EventSystem::current()->currentSelectedGameObject() == &gameObject()) {
        EventSystem::current()->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

// Worked out anew on each call rather than cached, so a change in a group above counts at once,
// but the look follows only when something calls EvaluateAndTransition.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Combined(gameObject()).interactable;
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransition(true);
}

// Null when there is no target or it is some other kind of Graphic; a sprite swap then shows
// nothing.
Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

// The order of the tests is the priority. A widget that is held, selected and under the pointer is
// Pressed; once released it is Selected, not Highlighted, although the pointer is still over it.
// Disabled hides all three flags without clearing them.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    if (isPointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

// While the widget is inactive the flags may still change but nothing is shown; OnEnable applies
// the state afterwards.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) {
        return;
    }
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!isActiveAndEnabled()) {
        return;
    }
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            if (Graphic* graphic = targetGraphic_.get()) {
                // With the default colours and multiplier, Pressed gives 200/255, about 0.78, in
                // red, green and blue, reached over 0.1 seconds, or at once when instant.
                const Color target = colors_.ForState(state) * colors_.colorMultiplier;
                graphic->CrossFadeColor(target, instant ? 0.0f : colors_.fadeDuration, true, true);
            }
            break;
        case Transition::SpriteSwap:
            if (Image* shown = image()) {
                const std::string* sprite = nullptr;
                static const std::string none;
                switch (state) {
                    case SelectionState::Highlighted:
                        sprite = &spriteState_.highlightedSprite;
                        break;
                    case SelectionState::Pressed:
                        sprite = &spriteState_.pressedSprite;
                        break;
                    case SelectionState::Selected:
                        sprite = &spriteState_.selectedSprite;
                        break;
                    case SelectionState::Disabled:
                        sprite = &spriteState_.disabledSprite;
                        break;
                    case SelectionState::Normal:
                        // SpriteState has no entry for Normal: clearing the override brings back
                        // the image's own sprite.
                        sprite = &none;
                        break;
                }
                shown->SetOverrideSprite(*sprite);
            }
            break;
        // Only records the trigger name for lastAnimationTrigger; instant has no effect here and
        // no target graphic is needed.
        case Transition::Animation:
            switch (state) {
                case SelectionState::Normal:
                    lastTrigger_ = animationTriggers_.normalTrigger;
                    break;
                case SelectionState::Highlighted:
                    lastTrigger_ = animationTriggers_.highlightedTrigger;
                    break;
                case SelectionState::Pressed:
                    lastTrigger_ = animationTriggers_.pressedTrigger;
                    break;
                case SelectionState::Selected:
                    lastTrigger_ = animationTriggers_.selectedTrigger;
                    break;
                case SelectionState::Disabled:
                    lastTrigger_ = animationTriggers_.disabledTrigger;
                    break;
            }
            break;
    }
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // A call made while the event system is in the middle of changing the selection is dropped,
    // not queued.
    if (!system || system->alreadySelecting()) {
        return;
    }
    system->SetSelectedGameObject(&gameObject());
}

// Builds a fresh list of non-owning pointers on each call, empty when there is no UISystem. The
// cast relies on the Selectable kind holding nothing but Selectables, which is how OnEnable
// registers them.
std::vector<Selectable*> Selectable::allSelectables() {
    std::vector<Selectable*> all;
    if (UISystem* ui = UISystem::Find()) {
        for (Component* component : ui->Registered(UISystem::Kind::Selectable)) {
            if (component->isActiveAndEnabled()) {
                all.push_back(static_cast<Selectable*>(component));
            }
        }
    }
    return all;
}

// Scores each usable widget whose screen centre lies in the half-plane ahead and returns the best,
// or null when there is none, when this widget has no screen centre or when the direction is zero.
// The direction may have any length, as it is normalised first.
Selectable* Selectable::FindSelectable(const Vector2& direction) const {
    const auto from = RectTransformUtility::ScreenCenterOf(gameObject());
    const float length = Vec2::Magnitude(direction);
    if (!from || length <= 0.0f) {
        return nullptr;
    }
    const Vector2 dir = direction / length;
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* candidate : allSelectables()) {
        // A widget with navigation mode None is never found by this search, just as it is not
        // selected by a press.
        if (candidate == this || !candidate->IsInteractable() ||
            candidate->navigation_.mode == Navigation::Mode::None) {
            continue;
        }
        const auto at = RectTransformUtility::ScreenCenterOf(candidate->gameObject());
        if (!at) {
            continue;
        }
        const Vector2 offset = *at - *from;
        const float along = Vec2::Dot(dir, offset);
        // Drops what lies behind or exactly sideways. It also drops a widget with the same centre,
        // whose zero offset would otherwise divide by zero below.
        if (along <= 0.0f) {
            continue;
        }
        // Favour what lies straight ahead and near: the projection over the squared distance.
        const float score = along / Vec2::SqrMagnitude(offset);
        // Strictly greater, so on a tie the candidate listed first stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

// An explicit link is returned as it is, possibly null, without the interactable and mode tests of
// the search. Horizontal and Automatic search the screen; in Vertical or None mode a sideways move
// finds nothing. The other three directions follow the same pattern.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation_.mode == Navigation::Mode::Explicit) {
        return navigation_.selectOnLeft.get();
    }
    if (navigation_.mode == Navigation::Mode::Horizontal ||
        navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable({-1.0f, 0.0f});
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit) {
        return navigation_.selectOnRight.get();
    }
    if (navigation_.mode == Navigation::Mode::Horizontal ||
        navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable({1.0f, 0.0f});
    }
    return nullptr;
}

// Screen y grows upwards here, so up is +1 and down is -1.
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit) {
        return navigation_.selectOnUp.get();
    }
    if (navigation_.mode == Navigation::Mode::Vertical ||
        navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable({0.0f, 1.0f});
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit) {
        return navigation_.selectOnDown.get();
    }
    if (navigation_.mode == Navigation::Mode::Vertical ||
        navigation_.mode == Navigation::Mode::Automatic) {
        return FindSelectable({0.0f, -1.0f});
    }
    return nullptr;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

// Reacts to the left button alone. Navigation mode None leaves the widget pressable but keeps a
// press from taking the selection.
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None) {
        if (EventSystem* system = eventData.eventSystem()) {
            system->SetSelectedGameObject(&gameObject());
        }
    }
    // Set even when not interactable: Disabled outranks it for now, but if the widget becomes
    // interactable while still held, it shows as Pressed.
    isPointerDown_ = true;
    EvaluateAndTransition();
}

// Does not ask whether the widget is interactable, so one disabled during a press still loses its
// pressed flag.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::None:
            break;
    }
    // The event is used only when there is an active widget to go to; otherwise it stays unused.
    // The check matters for explicit links, which may point to a disabled widget.
    if (next && next->isActiveAndEnabled()) {
        eventData.Use();
        next->Select();
    }
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransition();
}

// Fills in a target only when none is set, so an assigned or copied graphic is kept.
void Selectable::Awake() {
    if (!targetGraphic_) {
        targetGraphic_ = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    UISystem::Get().Register(UISystem::Kind::Selectable, *this);
    const EventSystem* system = EventSystem::current();
    // Read back from the event system because OnDisable cleared the flag, and this object may be
    // the current selection already, with no new OnSelect to announce it.
    hasSelection_ = system && system->currentSelectedGameObject() == &gameObject();
    isPointerDown_ = false;
    // Instant, so the widget appears in its proper state instead of fading into it.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    if (UISystem* ui = UISystem::Find()) {
        ui->Unregister(UISystem::Kind::Selectable, *this);
    }
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Back to the normal look at once, so that a reused widget does not come back pressed.
    if (transition_ == Transition::ColorTint && targetGraphic_) {
        // White rather than colors_.normalColor; the tint for the actual state is applied again by
        // OnEnable.
        targetGraphic_->CrossFadeColor(Color::white, 0.0f, true, true);
    } else if (transition_ == Transition::SpriteSwap && image()) {
        image()->SetOverrideSprite({});
    } else if (transition_ == Transition::Animation) {
        lastTrigger_ = animationTriggers_.normalTrigger;
    }
}

}  // namespace engine
