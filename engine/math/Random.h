#pragma once
// A seeded pseudo-random source (xoshiro128**): each system owns one so that a run replays
// exactly from its seed; Shared() is the process-wide source game code draws from by default.
// Never seeded from the clock. Not thread-safe: use a source from one thread only.
#include <array>
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint64_t seed);

    // The same seed always restarts the same sequence.
    void InitState(std::uint64_t seed);
    // The whole generator state, to save and later resume a sequence exactly.
    State state() const { return state_; }
    void SetState(const State& state);

    std::uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, maxExclusive); min when the range is empty (max <= min). Unbiased.
    int Range(int min, int maxExclusive);
    // Uniform between min and max, both included (either order).
    float Range(float min, float maxInclusive);

    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

    // The shared source; starts from a fixed seed until InitState is called on it.
    static Random& Shared();

private:
    State state_{};
};

}  // namespace engine
