#pragma once
// A closed racing line for ride tests: points every metre or two with the speed a rider may
// carry there (from the curvature and a braking pass), and the queries a test driver needs.
// TestLoop() is the generated test road: a rounded rectangle with two fast and two tight bends.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Vector.h"

namespace torvel_test {

class RacingLine {
public:
    std::vector<engine::Vector3> points;
    std::vector<float> speeds;    // m/s the rider may carry at each point
    std::vector<float> distance;  // from the first point along the line
    float length = 0.0f;
    bool closed = true;

    // Speeds from the curvature (lateral acceleration `lateral`), at most `top`, then lowered
    // so that the rider can brake at `braking` into every slower point ahead.
    void ComputeSpeeds(float lateral, float braking, float top) {
        const std::size_t n = points.size();
        speeds.assign(n, top);
        for (std::size_t i = 0; i < n; ++i) {
            const engine::Vector3& a = At(static_cast<int>(i) - 3);
            const engine::Vector3& b = points[i];
            const engine::Vector3& c = At(static_cast<int>(i) + 3);
            const float radius = CircleRadius(a, b, c);
            speeds[i] = std::min(top, std::sqrt(lateral * radius));
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = static_cast<int>(n) - 1; i >= 0; --i) {
                const int next = (i + 1) % static_cast<int>(n);
                if (!closed && next == 0) {
                    continue;
                }
                const float ds = engine::Vec3::Distance(points[i], points[next]);
                speeds[i] = std::min(speeds[i],
                                     std::sqrt(speeds[next] * speeds[next] + 2.0f * braking * ds));
            }
        }
    }

    void Finish() {
        distance.assign(points.size(), 0.0f);
        for (std::size_t i = 1; i < points.size(); ++i) {
            distance[i] = distance[i - 1] + engine::Vec3::Distance(points[i - 1], points[i]);
        }
        length = distance.back() +
                 (closed ? engine::Vec3::Distance(points.back(), points.front()) : 0.0f);
    }

    const engine::Vector3& At(int index) const {
        const int n = static_cast<int>(points.size());
        if (!closed) {
            return points[static_cast<std::size_t>(std::clamp(index, 0, n - 1))];
        }
        return points[static_cast<std::size_t>(((index % n) + n) % n)];
    }

    // The nearest point, searched around a hint (the previous answer) to stay on our side.
    int Nearest(const engine::Vector3& position, int hint, int window = 40) const {
        const int n = static_cast<int>(points.size());
        int best = hint;
        float bestDistance = 1e30f;
        for (int k = -window; k <= window; ++k) {
            int i = hint + k;
            if (closed) {
                i = ((i % n) + n) % n;
            } else if (i < 0 || i >= n) {
                continue;
            }
            const engine::Vector3 d = points[static_cast<std::size_t>(i)] - position;
            const float squared = d.x * d.x + d.z * d.z;
            if (squared < bestDistance) {
                bestDistance = squared;
                best = i;
            }
        }
        return best;
    }

    // The index about `ahead` metres further along the line.
    int Ahead(int index, float ahead) const {
        float travelled = 0.0f;
        int i = index;
        const int n = static_cast<int>(points.size());
        while (travelled < ahead) {
            const int next = closed ? (i + 1) % n : std::min(i + 1, n - 1);
            if (next == i) {
                break;
            }
            travelled += engine::Vec3::Distance(At(i), At(next));
            i = next;
        }
        return i;
    }

    static float CircleRadius(const engine::Vector3& a, const engine::Vector3& b,
                              const engine::Vector3& c) {
        const float ab = std::hypot(b.x - a.x, b.z - a.z);
        const float bc = std::hypot(c.x - b.x, c.z - b.z);
        const float ca = std::hypot(a.x - c.x, a.z - c.z);
        const float cross = std::fabs((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x));
        if (cross < 1e-6f) {
            return 1e6f;
        }
        return ab * bc * ca / (2.0f * cross);
    }
};

// Straights and bends traced at a fixed spacing: heading 0 is +z, a right bend turns toward +x.
class LineTracer {
public:
    explicit LineTracer(engine::Vector3 start, float spacing = 2.0f) : at_(start), step_(spacing) {
        line_.points.push_back(at_);
    }
    LineTracer& Straight(float length) {
        const int n = std::max(1, static_cast<int>(std::round(length / step_)));
        for (int i = 0; i < n; ++i) {
            Advance(length / static_cast<float>(n));
        }
        return *this;
    }
    // Positive degrees turn right.
    LineTracer& Bend(float radius, float degrees) {
        const float arc = radius * std::fabs(degrees) * 3.14159265f / 180.0f;
        const int n = std::max(1, static_cast<int>(std::round(arc / step_)));
        const float turn = degrees / static_cast<float>(n) * 3.14159265f / 180.0f;
        for (int i = 0; i < n; ++i) {
            heading_ += turn * 0.5f;
            Advance(arc / static_cast<float>(n));
            heading_ += turn * 0.5f;
        }
        return *this;
    }
    RacingLine Closed() {
        line_.points.pop_back();  // the last point lies on the first
        line_.closed = true;
        line_.Finish();
        return line_;
    }
    RacingLine Open() {
        line_.closed = false;
        line_.Finish();
        return line_;
    }

private:
    void Advance(float length) {
        at_ += engine::Vector3{std::sin(heading_), 0.0f, std::cos(heading_)} * length;
        line_.points.push_back(at_);
    }
    engine::Vector3 at_;
    float step_;
    float heading_ = 0.0f;
    RacingLine line_;
};

// The generated test road: 300 m and 120 m straights joined by 60 m and 25 m bends (1.1 km).
inline RacingLine TestLoop() {
    return LineTracer({0.0f, 0.0f, 0.0f})
        .Straight(300.0f)
        .Bend(60.0f, 90.0f)
        .Straight(120.0f)
        .Bend(25.0f, 90.0f)
        .Straight(300.0f)
        .Bend(60.0f, 90.0f)
        .Straight(120.0f)
        .Bend(25.0f, 90.0f)
        .Closed();
}

}  // namespace torvel_test
