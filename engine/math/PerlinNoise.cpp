// Classic (gradient) Perlin noise in 2D behind Mathf::PerlinNoise. The permutation is built at
// compile time from a fixed seed, so the noise field is the same on every build and platform.
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine::Mathf {
namespace {

constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> shuffled{};
    for (int i = 0; i < 256; ++i) {
        shuffled[i] = static_cast<std::uint8_t>(i);
    }
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const auto j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        std::swap(shuffled[i], shuffled[j]);
    }
    // Doubled so that perm[perm[x] + y + 1] never needs a wrap.
    std::array<std::uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) {
        doubled[i] = shuffled[i & 255];
    }
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

// Eight directions, all of length sqrt(2): with that length the noise spans [-1, 1].
constexpr float kRoot2 = 1.41421356f;
constexpr std::array<std::array<float, 2>, 8> kGradients{{
    {1.0f, 1.0f},
    {-1.0f, 1.0f},
    {1.0f, -1.0f},
    {-1.0f, -1.0f},
    {kRoot2, 0.0f},
    {-kRoot2, 0.0f},
    {0.0f, kRoot2},
    {0.0f, -kRoot2},
}};

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Corner(int hash, float dx, float dy) {
    const auto& g = kGradients[static_cast<std::size_t>(hash & 7)];
    return g[0] * dx + g[1] * dy;
}

// The lattice repeats every 256 cells; wrapping in float keeps huge inputs well defined.
int LatticeIndex(float floored) {
    const float wrapped = floored - 256.0f * std::floor(floored / 256.0f);
    return static_cast<int>(wrapped) & 255;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const float dx = x - fx;
    const float dy = y - fy;
    const int xi = LatticeIndex(fx);
    const int yi = LatticeIndex(fy);

    const int a = kPerm[xi];
    const int b = kPerm[xi + 1];
    const float n00 = Corner(kPerm[a + yi], dx, dy);
    const float n10 = Corner(kPerm[b + yi], dx - 1.0f, dy);
    const float n01 = Corner(kPerm[a + yi + 1], dx, dy - 1.0f);
    const float n11 = Corner(kPerm[b + yi + 1], dx - 1.0f, dy - 1.0f);

    const float u = Fade(dx);
    const float v = Fade(dy);
    const float bottom = n00 + (n10 - n00) * u;
    const float top = n01 + (n11 - n01) * u;
    const float noise = bottom + (top - bottom) * v;
    return Clamp01((noise + 1.0f) * 0.5f);
}

}  // namespace engine::Mathf
