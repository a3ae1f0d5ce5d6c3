/*
 * Averages the frame time and writes it to a label at intervals. Every frame feeds the average,
 * but the text is rebuilt only when game time reaches _nextUpdate, which keeps the figures
 * readable.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/FPSText.h"

#include <cstdio>
#include "engine/core/Instantiate.h"

#include "engine/core/Time.h"

namespace VOXA {
namespace {

constexpr float kSmoothing = 0.1f;

// The search resumes behind the inserted value, so a value containing the token is not replaced
// again. The token must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

}  // namespace

std::string FPSText::Format(const std::string& format, float deltaTime) {
    char fps[32];
    char ms[32];
    // A smoothed time of 0.025 s gives "40" and "25.0".
    std::snprintf(fps, sizeof fps, "%.0f", deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f);
    std::snprintf(ms, sizeof ms, "%.1f", deltaTime * 1000.0f);
    std::string text = format;
    ReplaceAll(text, "{0}", fps);
    ReplaceAll(text, "{1}", ms);
    return text;
}

void FPSText::Update() {
    engine::Text* text = fpsText.get();
    if (text == nullptr) {
        return;
    }
    // Each frame closes a tenth of the gap: from 0.020 s, one frame of 0.030 s moves the average
    // to 0.021 s.
    _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * kSmoothing;
    const float now = engine::Time::time();
    if (now >= _nextUpdate) {
        text->SetText(Format(format, _deltaTime));
        _nextUpdate = now + updateRate;
    }
}

void FPSText::RemapReferences(const engine::ObjectRemap& remap) {
    fpsText = remap.Remap(fpsText);
}

}  // namespace VOXA
