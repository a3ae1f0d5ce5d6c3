/*
 * Picks the conversion for a unit and turns volumes into decibels and back, with plain
 * calculations that keep no state.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace VOXA::Helpers {

float ConversionHelper::ConvertSpeed(float metresPerSecond, SpeedUnit unit, bool round) {
    float converted = 0.0f;
    switch (unit) {
        case SpeedUnit::KMH:
            converted = MPStoKMH(metresPerSecond);
            break;
        case SpeedUnit::MPH:
            converted = MPStoMPH(metresPerSecond);
            break;
    }
    return round ? engine::Mathf::RoundToEven(converted) : converted;
}

float ConversionHelper::ConvertDistance(float metres, DistanceUnit unit) {
    switch (unit) {
        case DistanceUnit::Meters:
            return metres;
        case DistanceUnit::Feet:
            return MetersToFeet(metres);
        case DistanceUnit::Yards:
            return MetersToYards(metres);
        case DistanceUnit::Kilometers:
            return MetersToKilometers(metres);
        case DistanceUnit::Miles:
            return MetersToMiles(metres);
    }
    // Reached only by a unit without a case above: the metres come back unchanged, where
    // ConvertSpeed gives 0.
    return metres;
}

float ConversionHelper::LinearToDecibel(float linear) {
    // Zero is silence; a negative or NaN volume (a corrupt save) is silence too, never NaN.
    if (!(linear > 0.0f)) {
        return -144.0f;
    }
    // 1 gives 0 dB, 0.5 about -6 dB, and a volume above 1 a positive gain.
    return 20.0f * std::log10(linear);
}

// Inverse of LinearToDecibel for positive volumes; its silence value of -144 comes back as about
// 0.00000006, not exactly 0.
float ConversionHelper::DecibelToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace VOXA::Helpers
