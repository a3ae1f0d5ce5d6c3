#pragma once
// Two settings buttons of the on-screen controls: the frame-rate target (60 or 30) and the
// quality level (cycling through the engine's levels, remembered under "Quality"). Each shows
// its setting in its text and changes it on a click.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

namespace Mek {

class TargetFrameSwitch : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> CurrentFpsText;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void UpdateText();
};

class QualitySwitch : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> CurrentFpsText;

    // The stored level, the engine's current one when none is stored; a stored level the
    // engine does not have reads as the nearest one it has.
    static int QualityIndex();
    static void SetQualityIndex(int index);

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void Apply();
};

}  // namespace Mek
