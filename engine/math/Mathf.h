#pragma once
// Scalar helpers for game code: interpolation, clamping, wrapping, angle arithmetic in degrees,
// damping, the three rounding rules the game uses, and deterministic Perlin noise.
// Everything here is a pure function of its arguments (no hidden state, no clock).
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// Min before max as in std::clamp, but a reversed range is not undefined: min wins.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

// t is clamped to 0..1; the Unclamped forms extrapolate.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);

// t wrapped into [0, length); a length <= 0 gives 0.
float Repeat(float t, float length);
// t bounced back and forth between 0 and length; a length <= 0 gives 0.
float PingPong(float t, float length);

// Steps current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// Angles in degrees. DeltaAngle is the shortest signed difference, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);

// Critically damped spring towards target, reaching it in about smoothTime seconds; never
// overshoots. velocity is the caller's state between calls. A deltaTime <= 0 (paused time)
// leaves current and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

// Equal within a relative tolerance of 1e-6 (with a tiny absolute floor for values near 0).
bool Approximately(float a, float b);

// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

// Round half to even (banker's rounding): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
// Independent of the floating-point rounding mode.
float RoundToEven(float value);
// The engine's default rounding is half to even.
inline float Round(float value) {
    return RoundToEven(value);
}
// Half towards +infinity: 2.5 -> 3, -2.5 -> -2.
float RoundHalfUp(float value);
// Half away from zero: 2.5 -> 3, -2.5 -> -3.
float RoundHalfAwayFromZero(float value);

// Saturate to the int range; NaN gives 0 (a plain cast would be undefined behaviour).
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);  // half to even

// Classic 2D gradient noise in [0, 1], 0.5 on every integer lattice point. Deterministic:
// the same inputs give the same output on every run and platform. Non-finite input gives 0.5.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
