#pragma once
// Random values from (min, max) pairs: floats from x to y inclusive, whole numbers from x to
// y - 1 returned as a float.
#include "engine/math/Random.h"
#include "engine/math/Vector.h"

namespace VOXA::Extensions {

class VectorExtensions {
public:
    static float GetRandomValue(const engine::Vector2& range,
                                engine::Random& random = engine::Random::Shared()) {
        return random.Range(range.x, range.y);
    }
    static float GetRandomValue(int minimum, int maximumExclusive,
                                engine::Random& random = engine::Random::Shared()) {
        return static_cast<float>(random.Range(minimum, maximumExclusive));
    }
};

}  // namespace VOXA::Extensions
