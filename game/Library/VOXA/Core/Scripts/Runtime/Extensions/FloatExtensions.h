#pragma once
// Float range test with both bounds excluded.
namespace VOXA::Extensions {

class FloatExtensions {
public:
    static constexpr bool IsBetween(float value, float lower, float upper) {
        return lower < value && value < upper;
    }
};

}  // namespace VOXA::Extensions
