#pragma once
// Linear gain and decibels as the mixer keeps them: -144 dB is silence (the floor), and every
// gain at or below zero, or not a number, maps to the floor rather than to NaN or -inf.
namespace engine {

inline constexpr float kSilentDecibels = -144.0f;

float LinearToDecibels(float linear);
// The floor and below give exactly 0.
float DecibelsToLinear(float decibels);

}  // namespace engine
