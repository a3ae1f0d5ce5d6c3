#pragma once
// A small label with the frame rate and the frame time, smoothed over the last few dozen frames
// and rewritten every updateRate seconds of game time (the first time on the first frame).
// Frames that take no time (a paused or stepped clock) read as 0 fps, never a division by zero.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace VOXA {

class FPSText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> fpsText;
    float updateRate = 1.0f;
    // {0}: frames per second, no decimals; {1}: milliseconds a frame, one decimal.
    std::string format = "{0} fps\n{1} ms";

    // The label's text for a smoothed frame time in seconds.
    static std::string Format(const std::string& format, float deltaTime);
    float SmoothedDeltaTime() const { return _deltaTime; }

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    float _deltaTime = 0.0f;
    float _nextUpdate = 0.0f;
};

}  // namespace VOXA
