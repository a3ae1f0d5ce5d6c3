#pragma once
// UI conveniences for the kit's screens: wiring pointer events through an event trigger, images
// that hide without a sprite, canvas groups that fade and stop taking input while invisible,
// changing a pivot without moving the rectangle, and scroll views that bring a point or an item
// to the centre (at once or with an eased glide) and select a list entry. The calculations
// take what they compute from; the actions do nothing when a component is missing. Routines
// run on real time, so menus work while the game is paused; start them on the screen's
// behaviour (StartCoroutine).
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class CanvasGroup;
class Image;
class PointerEventData;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace VOXA::Extensions {

class UIExtensions {
public:
    using PointerCallback = std::function<void(engine::PointerEventData&)>;

    // A new entry for a pointer event type; the callback gets the event's pointer data (an entry
    // of a type that carries none, such as Select, never calls it).
    static void AddListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                            PointerCallback callback);

    // Sets the sprite (its pixel size when known), then DisableIfNullSprite.
    static void SetSprite(engine::Image* image, std::string sprite,
                          const engine::Vector2& size = {0.0f, 0.0f});
    // The image is enabled exactly when it has a sprite.
    static void DisableIfNullSprite(engine::Image* image);

    // Nothing when the alpha is already this; else sets it, and the group blocks pointer hits
    // and lets its widgets be used exactly while it is visible (alpha above 0).
    static void SetAlpha(engine::CanvasGroup* group, float alpha);
    // From the current alpha to the target over `duration` real seconds, a step a frame, each
    // through SetAlpha; at once when the duration is 0 or less. Ends if the group goes.
    static engine::Routine Fade(engine::Ref<engine::CanvasGroup> group, float duration,
                                float targetAlpha);

    // Changes the pivot and moves the rectangle's local position so that it stays where it was
    // on screen, whatever its anchors, rotation and scale.
    static void SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot);

    // The normalised position that centres `point` (content units from the content's lower-left
    // corner) in the viewport, the content's parent. An axis that does not scroll, or whose
    // content (size times scale) is no larger than the viewport, keeps its current value; so
    // does everything without a content.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::Vector2& point);
    // The same for the centre of an item anywhere below the content.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::RectTransform& item);
    // Jump there.
    static void FocusAtPoint(engine::ScrollRect* scrollView, const engine::Vector2& point);
    static void FocusOnItem(engine::ScrollRect* scrollView, const engine::RectTransform* item);

    // Glides from the current position to the target with an ease-out, 1 - (1 - t)^2, t going up
    // by speed times the real frame time each frame; ends on the target. A speed of 0 or less
    // jumps there (it would never arrive).
    static engine::Routine LerpToScrollPositionCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                         engine::Vector2 target, float speed);
    // The target is worked out once, at the start.
    static engine::Routine FocusAtPointCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                 engine::Vector2 point, float speed);
    static engine::Routine FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                engine::Ref<engine::RectTransform> item,
                                                float speed);

    // A frame later (the list's layout settles), selects the content's child at `index` and, with
    // focus, jumps the view to it. Ends at once when the content is missing or empty; an index
    // outside the children does nothing.
    static engine::Routine SelectChild(engine::Ref<engine::ScrollRect> scrollView, int index,
                                       bool focus = true);
};

}  // namespace VOXA::Extensions
