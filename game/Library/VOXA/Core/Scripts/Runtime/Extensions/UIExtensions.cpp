/*
 * Drives UI components for screens: pointer callbacks, sprites, fades, pivots and scroll views.
 * Scroll focusing is layered: the item overload turns an item into a point in the content, the
 * point overload turns that into a normalised position through FocusedOnAxis, and the result is
 * either set at once or handed to LerpToScrollPositionCoroutine. Routines hold Ref handles and
 * test them again after each frame they wait, since the component may be gone by then.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace VOXA::Extensions {
namespace {

// Fast at first, then slowing: t = 0.5 already gives 0.75.
float ScrollEase(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// The view's new value on one axis (0 horizontal, 1 vertical), or the current one when that
// axis cannot bring the point to the centre.
float FocusedOnAxis(bool scrolls, float current, float point, float contentSize, float scale,
                    float viewportSize) {
    // Point and content size are in content units; the scale brings both to the viewport's units.
    const float scaled = contentSize * scale;
    // Returning here also keeps the divisor below above zero.
    if (!scrolls || scaled <= viewportSize) {
        return current;
    }
    // With content 1000, scale 1 and viewport 200, point 500 gives (500 - 100) / 800 = 0.5. Point
    // 50 gives a negative value, clamped to 0, so near an edge the view stops at the end and the
    // point is off centre.
    return std::clamp((point * scale - viewportSize * 0.5f) / (scaled - viewportSize), 0.0f, 1.0f);
}

}  // namespace

void UIExtensions::AddListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                               PointerCallback callback) {
    if (!trigger || !callback) {
        return;
    }
    engine::EventTrigger::Entry entry;
    entry.eventID = eventType;
    entry.callback.AddListener([callback = std::move(callback)](engine::BaseEventData& data) {
        // The trigger hands over the base event type, so the cast filters out events that carry no
        // pointer data.
        if (auto* pointer = dynamic_cast<engine::PointerEventData*>(&data)) {
            callback(*pointer);
        }
    });
    trigger->triggers.push_back(std::move(entry));
}

void UIExtensions::SetSprite(engine::Image* image, std::string sprite,
                             const engine::Vector2& size) {
    if (!image) {
        return;
    }
    image->SetSprite(std::move(sprite), size);
    // Has to come after SetSprite, because it reads the sprite just stored.
    DisableIfNullSprite(image);
}

void UIExtensions::DisableIfNullSprite(engine::Image* image) {
    if (image) {
        image->SetEnabled(!image->sprite().empty());
    }
}

void UIExtensions::SetAlpha(engine::CanvasGroup* group, float alpha) {
    // A group already at this alpha also keeps its raycast and interaction flags as they are.
    if (!group || group->alpha() == alpha) {
        return;
    }
    group->SetAlpha(alpha);
    const bool visible = alpha > 0.0f;
    group->SetBlocksRaycasts(visible);
    group->SetInteractable(visible);
}

engine::Routine UIExtensions::Fade(engine::Ref<engine::CanvasGroup> group, float duration,
                                   float targetAlpha) {
    if (!group) {
        co_return;
    }
    if (duration <= 0.0f) {
        SetAlpha(group.get(), targetAlpha);
        co_return;
    }
    // Each step is worked out from this fixed start, not from the previous step, so rounding does
    // not build up.
    const float start = group->alpha();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::unscaledDeltaTime();
        // The clamp keeps a long last frame from overshooting the target.
        const float share = std::clamp(elapsed / duration, 0.0f, 1.0f);
        SetAlpha(group.get(), start + (targetAlpha - start) * share);
        co_await engine::NextFrame{};
        if (!group) {
            co_return;
        }
    }
}

void UIExtensions::SetPivot(engine::RectTransform* rect, const engine::Vector2& pivot) {
    if (!rect) {
        return;
    }
    rect->ForceUpdateRectTransforms();
    engine::Transform& transform = rect->transform();
    // Taken before the change: with stretched anchors the change itself moves the local
    // position, and the shift below is measured from where the rectangle was.
    const engine::Vector3 before = transform.localPosition();
    // Size and old pivot must be read before SetPivot, as the shift depends on both.
    const engine::Vector2 size = rect->rect().size();
    const engine::Vector3& scale = transform.localScale();
    const engine::Vector2 change = rect->pivot() - pivot;
    // For a 100 x 40 rectangle at scale 1, going from pivot (0, 0) to (0.5, 0.5) gives a shift of
    // (-50, -20); subtracting it moves an unrotated rectangle's position by (+50, +20), to where
    // its centre was.
    const engine::Vector3 shift{change.x * size.x * scale.x, change.y * size.y * scale.y, 0.0f};
    rect->SetPivot(pivot);
    // Local position is measured in the parent's axes, so the shift is turned by the rectangle's
    // own rotation first.
    transform.SetLocalPosition(before - transform.localRotation() * shift);
}

engine::Vector2 UIExtensions::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                             const engine::Vector2& point) {
    const engine::Vector2 current = scrollView.normalizedPosition();
    const engine::RectTransform* content = scrollView.content();
    if (!content) {
        return current;
    }
    const engine::Transform* parent = content->transform().parent();
    const engine::RectTransform* viewport =
        parent ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
    // Without a viewport rectangle the size counts as zero, so FocusedOnAxis divides by the whole
    // scaled content size.
    const engine::Vector2 viewportSize =
        viewport ? viewport->rect().size() : engine::Vector2{0.0f, 0.0f};
    const engine::Vector2 contentSize = content->rect().size();
    const engine::Vector3& scale = content->transform().localScale();
    return {FocusedOnAxis(scrollView.horizontal, current.x, point.x, contentSize.x, scale.x,
                          viewportSize.x),
            FocusedOnAxis(scrollView.vertical, current.y, point.y, contentSize.y, scale.y,
                          viewportSize.y)};
}

engine::Vector2 UIExtensions::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                             const engine::RectTransform& item) {
    const engine::RectTransform* content = scrollView.content();
    if (!content) {
        return scrollView.normalizedPosition();
    }
    const engine::Vector2 centre = item.rect().center();
    // Going through world space lets the item sit at any depth below the content, with its own
    // scale and rotation.
    const engine::Vector3 world = item.transform().TransformPoint({centre.x, centre.y, 0.0f});
    const engine::Vector3 local = content->transform().InverseTransformPoint(world);
    // The local point is relative to the content's pivot, while the point overload counts from the
    // lower-left corner. With a width of 400 and pivot x 0.5, local x -200 becomes 0.
    const engine::Vector2 fromCorner =
        engine::Vector2{local.x, local.y} + content->rect().size() * content->pivot();
    return CalculateFocusedScrollPosition(scrollView, fromCorner);
}

void UIExtensions::FocusAtPoint(engine::ScrollRect* scrollView, const engine::Vector2& point) {
    if (scrollView) {
        scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(*scrollView, point));
    }
}

void UIExtensions::FocusOnItem(engine::ScrollRect* scrollView, const engine::RectTransform* item) {
    if (scrollView && item) {
        scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(*scrollView, *item));
    }
}

engine::Routine UIExtensions::LerpToScrollPositionCoroutine(
    engine::Ref<engine::ScrollRect> scrollView, engine::Vector2 target, float speed) {
    if (!scrollView) {
        co_return;
    }
    if (speed <= 0.0f) {
        scrollView->SetNormalizedPosition(target);
        co_return;
    }
    // Kept for the whole glide, so a position set by something else meanwhile is overwritten at
    // the next step.
    const engine::Vector2 initial = scrollView->normalizedPosition();
    float t = 0.0f;
    while (t < 1.0f) {
        scrollView->SetNormalizedPosition(initial + (target - initial) * ScrollEase(t));
        co_await engine::NextFrame{};
        if (!scrollView) {
            co_return;
        }
        // Speed is the share of the glide covered per real second: 2 takes about half a second.
        t += speed * engine::Time::unscaledDeltaTime();
    }
    // The loop ends once t reaches 1 without drawing that step, so the exact target is set here.
    scrollView->SetNormalizedPosition(target);
}

engine::Routine UIExtensions::FocusAtPointCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                    engine::Vector2 point, float speed) {
    if (!scrollView) {
        co_return;
    }
    const engine::Vector2 target = CalculateFocusedScrollPosition(*scrollView, point);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}

engine::Routine UIExtensions::FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                   engine::Ref<engine::RectTransform> item,
                                                   float speed) {
    if (!scrollView || !item) {
        co_return;
    }
    // The item is needed only for this calculation; the glide goes on even if the item disappears
    // meanwhile.
    const engine::Vector2 target = CalculateFocusedScrollPosition(*scrollView, *item);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}

engine::Routine UIExtensions::SelectChild(engine::Ref<engine::ScrollRect> scrollView, int index,
                                          bool focus) {
    const engine::RectTransform* content = scrollView ? scrollView->content() : nullptr;
    if (!content || content->transform().childCount() == 0) {
        co_return;
    }
    co_await engine::NextFrame{};
    // The list may have closed or been refilled during the frame.
    content = scrollView ? scrollView->content() : nullptr;
    if (!content || index < 0 || index >= content->transform().childCount()) {
        co_return;
    }
    const engine::GameObject& child = content->transform().GetChild(index).gameObject();
    // A child without a Selectable is not selected but can still be focused below.
    if (engine::Selectable* selectable = child.GetComponent<engine::Selectable>()) {
        selectable->Select();
    }
    if (focus) {
        // FocusOnItem does nothing if Of yields null.
        FocusOnItem(scrollView.get(), engine::RectTransform::Of(child));
    }
}

}  // namespace VOXA::Extensions
