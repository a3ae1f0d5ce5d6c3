#pragma once
// The base of everything the UI draws (images, texts): a colour, whether pointer hits stop at
// it, the material by name, and the cross-fade tint that selectables animate (kept apart from
// the colour, so that a tint transition never overwrites what the game set). finalColor() is
// what the renderer draws: colour x tint, alpha times the canvas groups above.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    const Color& color() const { return color_; }
    virtual void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Empty means the default UI material.
    const std::string& material() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    // The tint now: it runs from where it was to the target over the duration, on real time
    // when ignoreTimeScale (menus at time scale 0), else on scaled time. A zero duration
    // jumps. useAlpha / useRGB false keep that part of the tint as it is.
    Color crossFadeColor() const;
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    Color finalColor() const;

    RectTransform& rectTransform() const;
    // The nearest enabled canvas on this object or above, or none.
    Canvas* canvas() const;

    void Awake() override;

private:
    float FadeProgress() const;

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    std::string material_;
    // The tint's fade: from -> to over duration, started at start (seconds on its clock).
    Color fadeFrom_ = Color::white;
    Color fadeTo_ = Color::white;
    double fadeStart_ = 0.0;
    float fadeDuration_ = 0.0f;
    bool fadeRealTime_ = true;
};

}  // namespace engine
