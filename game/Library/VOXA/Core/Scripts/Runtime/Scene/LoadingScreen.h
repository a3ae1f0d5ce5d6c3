#pragma once
// The loading scene's progress display: every frame it shows the scene manager's loading
// progress on its bar and as a percentage on its label (either may be absent).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace VOXA {

class DigitalGauge;

class LoadingScreen : public engine::Behaviour {
public:
    engine::Ref<DigitalGauge> progressBar;
    engine::Ref<engine::Text> progressText;

    void SetBarValue(float value);
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
