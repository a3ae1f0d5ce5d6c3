#pragma once
// A full-screen colour fade, one per scene (found, never made): FadeIn darkens from endColor to
// startColor, FadeOut clears from startColor to endColor, over real time unless ignoreTimeScale
// is off. A request while a fade runs is ignored; without a fade image only a warning.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class UIScreenFader : public Singleton<UIScreenFader> {
public:
    engine::Ref<engine::Image> fadeImage;
    engine::Color startColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color endColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool ignoreTimeScale = true;

    void FadeIn(float duration);
    void FadeOut(float duration);
    bool IsFading() const { return _isFading; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Routine Fade(engine::Color from, engine::Color to, float duration);

    bool _isFading = false;
};

}  // namespace VOXA
