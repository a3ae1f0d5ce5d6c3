#pragma once
// The vehicle package's small numeric helpers: clamps, wrapping and the byte packing that
// recorded inputs use. Pure functions; a Repeat over an empty range answers min.
#include <cstdint>

namespace Mek::MathExtentions {

// The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int ToInt(float value);
float Abs(float value);
int Abs(int value);
float Clamp(float value, float min, float max);
float Clamp(float value);
float AbsClamp(float value);
float AbsClamp(float value, float min, float max);
// Wrapped into min..max inclusive by steps of (max - min + 1).
int Repeat(int value, int min, int max);
// Wrapped into [min, max) by steps of (max - min).
float Repeat(float value, float min, float max);
// 0..1 to a byte, rounded half to even.
std::uint8_t ToByte01(float value);
float ToFloat01(std::uint8_t value);
// -1..1 to a byte around 128.
std::uint8_t ToByte(float value);
float ToFloat(std::uint8_t value);

}  // namespace Mek::MathExtentions
