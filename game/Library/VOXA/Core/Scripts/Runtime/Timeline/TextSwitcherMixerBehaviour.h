#pragma once
// The mixer of a text-switcher track: every evaluated frame it blends the clips' colours and
// font sizes by weight into the bound text and shows the text of the heaviest clip; what the
// clips leave of the weight goes to the text's own values, captured on the first frame of each
// play and put back when the graph stops.
#include <string>

#include "engine/anim/TrackMixer.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace VOXA {

class TextSwitcherMixerBehaviour : public engine::TrackMixer {
public:
    void ProcessFrame(const engine::MixerFrame& frame, engine::Object* binding) override;
    void OnGraphStop(engine::Object* binding) override;

private:
    engine::Color m_DefaultColor;
    float m_DefaultFontSize = 0.0f;
    std::string m_DefaultText;
    engine::Ref<engine::Text> m_TrackBinding;
    bool m_FirstFrameHappened = false;
};

}  // namespace VOXA
