#pragma once
// Scrolls a list so that an item, or a point of its content, comes to the centre of the visible
// area with an eased glide on unscaled time (so it runs while the game is paused). One counted
// focus glides at a time, across all lists: starting one makes a gliding one jump to its end.
// Main thread only.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class Behaviour;
class RectTransform;
}  // namespace engine

class ScrollViewFocusFunctions {
public:
    static inline bool cancelOutPreviousTask = false;
    static inline int runningLerpTask = 0;

    // focusPoint is in content coordinates measured from the content's lower-left corner.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::Vector2& focusPoint);
    // (0, 0) when the scroll view or the item is missing.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect* scrollView,
                                                          const engine::RectTransform* item);

    static engine::Task<> FocusOnItemAsync(engine::Ref<engine::ScrollRect> scrollView,
                                           engine::Ref<engine::RectTransform> item, float speed,
                                           bool reloadCanvas);
    static engine::Task<> FocusAtPointAsync(engine::Ref<engine::ScrollRect> scrollView,
                                            engine::Vector2 focusPoint, float speed);
    static engine::Task<> LerpToScrollPositionAsync(engine::Ref<engine::ScrollRect> scrollView,
                                                    engine::Vector2 targetNormalizedPos,
                                                    float speed);

    // The same glides as routines, without the count and the cancel flag.
    static engine::Routine FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                engine::Ref<engine::RectTransform> item,
                                                float speed);
    static engine::Routine FocusAtPointCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                 engine::Vector2 focusPoint, float speed);
    static engine::Routine LerpToScrollPositionCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                         engine::Vector2 targetNormalizedPos,
                                                         float speed);

    // The glide's ease-out at t (0..1): 1 - (1 - t)^2.
    static float Ease(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
};
