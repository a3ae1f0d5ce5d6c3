/*
 * Converts between gain and decibels at 20 dB per factor of ten: 0.5 is about -6 dB, and -20 dB is
 * 0.1.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float LinearToDecibels(float linear) {
    // Negated so that NaN, which fails every comparison, also lands here.
    if (!(linear > 0.0f)) {
        return kSilentDecibels;
    }
    const float decibels = 20.0f * std::log10(linear);
    return decibels < kSilentDecibels ? kSilentDecibels : decibels;
}

float DecibelsToLinear(float decibels) {
    if (!(decibels > kSilentDecibels)) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
