/*
 * Finds a canvas's root by walking up the parents, and fits a root screen-space canvas to the
 * screen. The walk is repeated on each query, so reparenting or disabling a canvas needs no
 * bookkeeping here. UpdateRootRect does the fitting; it runs on enable and can be called again
 * whenever the screen or the scale changes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Starts at the parent, so a canvas never finds itself. Disabled canvases are stepped over and do
// not end the search.
const Canvas* EnabledCanvasAbove(const Canvas& canvas) {
    for (const Transform* at = canvas.transform().parent(); at; at = at->parent()) {
        if (const auto* above = at->gameObject().GetComponent<Canvas>();
            above && above->enabled()) {
            return above;
        }
    }
    return nullptr;
}

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

bool Canvas::isRootCanvas() const {
    return EnabledCanvasAbove(*this) == nullptr;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (const Canvas* above = EnabledCanvasAbove(*at)) {
        at = above;
    }
    return *at;
}

Canvas& Canvas::rootCanvas() {
    return const_cast<Canvas&>(static_cast<const Canvas&>(*this).rootCanvas());
}

// Climbs until a canvas overrides sorting or has none above it. A nested canvas with order 5 under
// a root with order 2 gives 2, or 5 once it overrides.
int Canvas::renderSortingOrder() const {
    const Canvas* at = this;
    while (!at->overrideSorting_) {
        const Canvas* above = EnabledCanvasAbove(*at);
        if (!above) {
            break;
        }
        at = above;
    }
    return at->sortingOrder_;
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    float factor = root.scaleFactor_;
    if (root.isScreenSpace()) {
        const auto* scaler = root.GetComponent<CanvasScaler>();
        if (scaler && scaler->enabled()) {
            factor = scaler->ComputeScaleFactor(ScreenSize());
        }
    }
    // A broken scaler setting must not collapse the UI into a point or blow it up to NaN.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
}

RectTransform& Canvas::rectTransform() const {
    if (RectTransform* rect = RectTransform::Of(gameObject())) {
        return *rect;
    }
    return gameObject().AddComponent<RectTransform>();
}

void Canvas::UpdateRootRect() {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) {
        return;
    }
    // A canvas that was disabled, nested or switched to world space has to release its rectangle,
    // or it would stay driven at the old screen size.
    if (!enabled() || !isScreenSpace() || !isRootCanvas()) {
        rect->StopDriving();
        return;
    }
    const float factor = scaleFactor();
    const Vector2 screen = ScreenSize();
    // The rectangle is in units before scaling: a 1920 x 1080 screen with factor 1.5 gives 1280 x
    // 720, and the scale set below brings it back to pixels.
    const Vector2 size = screen / factor;
    // Here and below, values are written only when they differ, so an update with nothing new
    // leaves the transform alone.
    if (!rect->isDrivenByCanvas() || rect->sizeDelta() != size) {
        rect->DriveAsRootCanvas(size);
    }
    Transform& t = transform();
    const Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    if (t.position() != position) {
        t.SetPosition(position);
    }
    if (t.rotation() != Quat::Identity) {
        t.SetRotation(Quat::Identity);
    }
    Vector3 parentScale{1.0f, 1.0f, 1.0f};
    if (const Transform* parent = t.parent()) {
        parentScale = parent->lossyScale();
    }
    // Dividing by the parent's scale makes the world scale come out as the factor: factor 1.5
    // under a parent scaled by 2 needs a local 0.75. An axis where the parent's scale is zero is
    // left undivided.
    Vector3 scale{factor, factor, factor};
    for (int i = 0; i < 3; ++i) {
        if (parentScale[i] != 0.0f) {
            scale[i] /= parentScale[i];
        }
    }
    if (t.localScale() != scale) {
        t.SetLocalScale(scale);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (UISystem* ui = UISystem::Find()) {
        ui->UpdateCanvases();
    }
}

// Called for its side effect: it adds a RectTransform if there is none, without which
// UpdateRootRect returns early.
void Canvas::Awake() {
    rectTransform();
}

void Canvas::OnEnable() {
    UISystem::Get().Register(UISystem::Kind::Canvas, *this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Find()) {
        ui->Unregister(UISystem::Kind::Canvas, *this);
    }
    if (RectTransform* rect = RectTransform::Of(gameObject())) {
        rect->StopDriving();
    }
}

}  // namespace engine
