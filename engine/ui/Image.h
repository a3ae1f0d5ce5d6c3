#pragma once
// A graphic that shows a sprite, named (the renderer resolves names to textures): simple,
// nine-sliced, tiled or filled (a progress bar or radial timer by fillAmount). With
// preserveAspect and a known sprite size, drawRect() is the largest rectangle of the sprite's
// aspect inside the layout rectangle. Sprite sizes are in pixels; zero means not known.
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;
    Image(const Image& other) = default;

    const std::string& sprite() const { return sprite_; }
    // The size is the sprite's in pixels, for native size, preserve aspect and layout.
    void SetSprite(std::string sprite, const Vector2& size = {0.0f, 0.0f});
    const Vector2& spriteSize() const { return spriteSize_; }
    // Shown instead of the sprite while set (a sprite-swap transition); empty clears it.
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string sprite) { overrideSprite_ = std::move(sprite); }
    const std::string& activeSprite() const;
    bool hasSprite() const { return !activeSprite().empty(); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = multiplier; }

    // Sizes the rectangle to the sprite's pixel size, when known.
    void SetNativeSize();
    // Where the sprite is drawn, in local space.
    Rect drawRect() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return spriteSize_.x; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return spriteSize_.y; }
    float flexibleHeight() const override { return -1.0f; }

private:
    std::string sprite_;
    std::string overrideSprite_;
    Vector2 spriteSize_{0.0f, 0.0f};
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
