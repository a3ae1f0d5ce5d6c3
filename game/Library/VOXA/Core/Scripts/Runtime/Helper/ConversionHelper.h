#pragma once
// Unit conversions of speeds (from metres per second), distances (from metres) and volumes
// (linear to decibels and back; 0 is -144 dB, silence on the mixer).
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/Units.h"

namespace VOXA::Helpers {

class ConversionHelper {
public:
    static float MPStoKMH(float metresPerSecond) { return metresPerSecond * 3.6f; }
    static float MPStoMPH(float metresPerSecond) { return metresPerSecond * 2.237f; }
    // 0 for a unit out of range; `round` rounds halves to the even neighbour.
    static float ConvertSpeed(float metresPerSecond, SpeedUnit unit, bool round);

    static float MetersToFeet(float metres) { return metres * 3.281f; }
    static float MetersToYards(float metres) { return metres * 1.1f; }
    static float MetersToKilometers(float metres) { return metres / 1000.0f; }
    static float MetersToMiles(float metres) { return metres / 1609.0f; }
    static float ConvertDistance(float metres, DistanceUnit unit);

    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibels);
};

}  // namespace VOXA::Helpers
