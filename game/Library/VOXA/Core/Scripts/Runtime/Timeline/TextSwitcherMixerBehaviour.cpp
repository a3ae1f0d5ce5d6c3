/*
 * Blends the clips playing on a text-switcher track into one Text. ProcessFrame saves the text's
 * own look on its first frame, then mixes colour and size by weight and lets the saved look fill
 * whatever weight the clips leave. Words cannot be mixed, so the strongest clip's text is shown.
 * OnGraphStop puts the saved look back.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherMixerBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Library/VOXA/Core/Scripts/Runtime/Timeline/TextSwitcherClip.h"

namespace VOXA {

namespace {

// Weights this close to 0 belong to clips that are not playing.
bool Approximately(float a, float b) {
    // When b is 0 the relative part is a millionth of a itself and can never cover the gap, so the
    // tiny floor decides: 0 passes, while 0.00001 still counts as playing.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) <= tolerance;
}

}  // namespace

void TextSwitcherMixerBehaviour::ProcessFrame(const engine::MixerFrame& frame,
                                              engine::Object* binding) {
    auto* text = dynamic_cast<engine::Text*>(binding);
    if (text == nullptr) {
        return;
    }
    m_TrackBinding.Reset(text);
    // Must happen before the first write below, or the blended look would be saved as the default.
    if (!m_FirstFrameHappened) {
        m_DefaultColor = text->color();
        m_DefaultFontSize = static_cast<float>(text->fontSize());
        m_DefaultText = text->text();
        m_FirstFrameHappened = true;
    }

    engine::Color blendedColor(0.0f, 0.0f, 0.0f, 0.0f);
    float blendedFontSize = 0.0f;
    float totalWeight = 0.0f;
    float greatestWeight = 0.0f;
    int currentInputs = 0;
    for (const engine::MixerInput& input : frame.inputs) {
        const auto* clip = input.As<TextSwitcherClip>();
        if (clip == nullptr) {
            continue;
        }
        const float weight = input.weight;
        const TextSwitcherBehaviour& data = clip->template_;
        blendedColor = blendedColor + data.color * weight;
        blendedFontSize += data.fontSize * weight;
        totalWeight += weight;
        // The strict comparison lets the earlier clip win a tie, and a clip of weight 0 never sets
        // its text.
        if (weight > greatestWeight) {
            text->SetText(data.text);
            greatestWeight = weight;
        }
        if (!Approximately(weight, 0.0f)) {
            ++currentInputs;
        }
    }

    // The share left for the default look. With clips of size 20 and 30 at 0.25 each and a default
    // of 14, rest is 0.5 and the size 5 + 7.5 + 7 = 19.5, rounded to 20.
    const float rest = 1.0f - totalWeight;
    text->SetColor(blendedColor + m_DefaultColor * rest);
    // Halves round to even, so a cross-fade between two sizes does not creep one way.
    text->SetFontSize(static_cast<int>(std::nearbyint(blendedFontSize + m_DefaultFontSize * rest)));
    // The default text returns when it outweighs every clip, as with two clips at 0.25 and a rest
    // of 0.5, or with no clip at all. A single playing clip keeps its text even at 0.3 against
    // 0.7, so it shows through its whole fade.
    if (currentInputs != 1 && rest > greatestWeight) {
        text->SetText(m_DefaultText);
    }
}

void TextSwitcherMixerBehaviour::OnGraphStop(engine::Object* /*binding*/) {
    engine::Text* text = m_TrackBinding.get();
    if (text == nullptr) {
        return;
    }
    text->SetColor(m_DefaultColor);
    text->SetFontSize(static_cast<int>(std::nearbyint(m_DefaultFontSize)));
    text->SetText(m_DefaultText);
    // Makes the next play save the look afresh, picking up changes made to the text in between.
    m_FirstFrameHappened = false;
}

}  // namespace VOXA
