#include "game/Scripts/Common/ScrollViewFocusFunctions.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

bool IsLive(const engine::Ref<engine::ScrollRect>& view) {
    return view && view->gameObject().activeInHierarchy();
}

engine::Vector2 Between(const engine::Vector2& from, const engine::Vector2& to, float share) {
    return from + (to - from) * share;
}

}  // namespace

engine::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(
    const engine::ScrollRect& scrollView, const engine::Vector2& focusPoint) {
    engine::Vector2 position = scrollView.normalizedPosition();
    const engine::RectTransform* content = scrollView.content();
    if (!content) {
        return position;
    }
    const engine::Transform* parent = content->transform().parent();
    const engine::RectTransform* viewport =
        parent ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
    const engine::Vector2 visible = viewport ? viewport->rect().size() : engine::Vector2{};
    const engine::Vector3 scale = content->transform().localScale();
    const engine::Vector2 size = content->rect().size();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    if (scrollView.horizontal && width > visible.x) {
        position.x = std::clamp((focusPoint.x * scale.x - visible.x * 0.5f) / (width - visible.x),
                                0.0f, 1.0f);
    }
    if (scrollView.vertical && height > visible.y) {
        position.y = std::clamp((focusPoint.y * scale.y - visible.y * 0.5f) / (height - visible.y),
                                0.0f, 1.0f);
    }
    return position;
}

engine::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(
    const engine::ScrollRect* scrollView, const engine::RectTransform* item) {
    if (!scrollView || !item || !scrollView->content()) {
        return {0.0f, 0.0f};
    }
    const engine::RectTransform& content = *scrollView->content();
    const engine::Vector2 centre = item->rect().center();
    const engine::Vector3 world = item->transform().TransformPoint({centre.x, centre.y, 0.0f});
    const engine::Vector3 local = content.transform().InverseTransformPoint(world);
    const engine::Vector2 fromCorner =
        engine::Vector2{local.x, local.y} + content.rect().size() * content.pivot();
    return CalculateFocusedScrollPosition(*scrollView, fromCorner);
}

engine::Task<> ScrollViewFocusFunctions::LerpToScrollPositionAsync(
    engine::Ref<engine::ScrollRect> scrollView, engine::Vector2 targetNormalizedPos, float speed) {
    if (!scrollView) {
        --runningLerpTask;
        co_return;
    }
    const engine::Vector2 initial = scrollView->normalizedPosition();
    float t = 0.0f;
    scrollView->SetNormalizedPosition(initial);
    co_await engine::NextFrame{};
    t += speed * engine::Time::unscaledDeltaTime();
    while (t < 1.0f && scrollView) {
        if (cancelOutPreviousTask) {
            // A newer focus has started: end this one at its target now.
            cancelOutPreviousTask = false;
            break;
        }
        scrollView->SetNormalizedPosition(Between(initial, targetNormalizedPos, Ease(t)));
        co_await engine::NextFrame{};
        t += speed * engine::Time::unscaledDeltaTime();
    }
    if (scrollView) {
        scrollView->SetNormalizedPosition(targetNormalizedPos);
    }
    --runningLerpTask;
}

engine::Task<> ScrollViewFocusFunctions::FocusOnItemAsync(
    engine::Ref<engine::ScrollRect> scrollView, engine::Ref<engine::RectTransform> item,
    float speed, bool reloadCanvas) {
    if (runningLerpTask > 0) {
        cancelOutPreviousTask = true;
    }
    ++runningLerpTask;
    if (reloadCanvas) {
        engine::Canvas::ForceUpdateCanvases();
    }
    // A frame for the list's layout to settle, and for an older glide to take the cancel flag.
    co_await engine::NextFrame{};
    if (!scrollView || !IsLive(scrollView)) {
        --runningLerpTask;
        co_return;
    }
    const engine::Vector2 target = CalculateFocusedScrollPosition(scrollView.get(), item.get());
    co_await LerpToScrollPositionAsync(scrollView, target, speed);
}

engine::Task<> ScrollViewFocusFunctions::FocusAtPointAsync(
    engine::Ref<engine::ScrollRect> scrollView, engine::Vector2 focusPoint, float speed) {
    if (runningLerpTask > 0) {
        cancelOutPreviousTask = true;
    }
    ++runningLerpTask;
    if (!scrollView) {
        --runningLerpTask;
        co_return;
    }
    const engine::Vector2 target = CalculateFocusedScrollPosition(*scrollView, focusPoint);
    co_await LerpToScrollPositionAsync(scrollView, target, speed);
}

engine::Routine ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(
    engine::Ref<engine::ScrollRect> scrollView, engine::Vector2 targetNormalizedPos, float speed) {
    if (!scrollView) {
        co_return;
    }
    const engine::Vector2 initial = scrollView->normalizedPosition();
    float t = 0.0f;
    scrollView->SetNormalizedPosition(initial);
    co_await engine::NextFrame{};
    t += speed * engine::Time::unscaledDeltaTime();
    while (t < 1.0f && scrollView) {
        scrollView->SetNormalizedPosition(Between(initial, targetNormalizedPos, Ease(t)));
        co_await engine::NextFrame{};
        t += speed * engine::Time::unscaledDeltaTime();
    }
    if (scrollView) {
        scrollView->SetNormalizedPosition(targetNormalizedPos);
    }
}

engine::Routine ScrollViewFocusFunctions::FocusOnItemCoroutine(
    engine::Ref<engine::ScrollRect> scrollView, engine::Ref<engine::RectTransform> item,
    float speed) {
    const engine::Vector2 target = CalculateFocusedScrollPosition(scrollView.get(), item.get());
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}

engine::Routine ScrollViewFocusFunctions::FocusAtPointCoroutine(
    engine::Ref<engine::ScrollRect> scrollView, engine::Vector2 focusPoint, float speed) {
    if (!scrollView) {
        co_return;
    }
    const engine::Vector2 target = CalculateFocusedScrollPosition(*scrollView, focusPoint);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed);
}
