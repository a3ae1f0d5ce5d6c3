#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint64_t kSharedSeed = 0x5EEDu;

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// SplitMix64 spreads any seed (0 and small numbers included) over the whole state.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    InitState(seed);
}

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    SetState({static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)});
}

void Random::SetState(const State& state) {
    state_ = state;
    // The all-zero state is the generator's one fixed point; it would return 0 for ever.
    if (std::all_of(state_.begin(), state_.end(), [](std::uint32_t s) { return s == 0; })) {
        state_[0] = 1;
    }
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: uniform over span without a modulo bias.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float maxInclusive) {
    const float value = min + (maxInclusive - min) * Value();
    // Rounding in the sum could step a hair past the far end.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

Vector3 Random::InsideUnitSphere() {
    // Rejection from the cube keeps the draw uniform and uses no sin/cos, whose results may
    // differ between platforms' maths libraries.
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqrLength = glm::dot(p, p);
        // Points very near the centre have no reliable direction.
        if (sqrLength > 1e-4f) {
            return p / std::sqrt(sqrLength);
        }
    }
}

Random& Random::Shared() {
    static Random shared{kSharedSeed};
    return shared;
}

}  // namespace engine
