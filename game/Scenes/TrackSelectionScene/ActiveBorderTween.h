#pragma once
// The open level tile's highlight: while shown, its border image pulses towards a faint white
// and back, endlessly, on unscaled time; hidden, it stands still at its own colour again.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"

class ActiveBorderTween final : public engine::Behaviour {
public:
    static constexpr engine::Color kPulse{1.0f, 1.0f, 1.0f, 0.1f};
    static constexpr float kSeconds = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::Image> image;

private:
    engine::Color rest_{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Tween pulse_;
};
