/*
 * Builds an evenly spaced road line from control points and answers queries along it.
 * FromControlPoints walks the spline densely, measures that walk, resamples it at equal steps,
 * then derives directions and curvature from neighbouring samples. The order matters: headings
 * need all positions, and curvature needs all headings. SampleAt interpolates between the stored
 * samples, and MaxCurvatureAhead is built on it.
 */
#include "game/Art/CentreLine.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;
namespace Mathf = engine::Mathf;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there, which is
// why adjoining segments meet smoothly.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

struct Dense {
    Vector3 position;
    float width;
    float banking;
};

}  // namespace

CentreLine CentreLine::FromControlPoints(const std::vector<CentreLineControlPoint>& points,
                                         bool closed, float spacing) {
    CentreLine line;
    line.closed_ = closed;
    const std::size_t n = points.size();
    // Too few points give a line with no samples and zero length, which the queries below accept.
    if (n < 2 || (closed && n < 3)) {
        return line;
    }
    spacing = Mathf::Clamp(spacing, 0.25f, 50.0f);
    // Lets a segment ask for neighbours beyond the ends. Closed lines wrap, with count added
    // because % keeps the sign: for 4 points, -1 gives 3. Open lines repeat the end point.
    auto at = [&](long i) -> const CentreLineControlPoint& {
        const long count = static_cast<long>(n);
        if (closed) {
            return points[static_cast<std::size_t>(((i % count) + count) % count)];
        }
        return points[static_cast<std::size_t>(std::clamp(i, 0L, count - 1))];
    };
    // A dense walk along the spline, then resampled at even spacing.
    std::vector<Dense> dense;
    const long segments = static_cast<long>(closed ? n : n - 1);
    constexpr int kSteps = 64;
    for (long s = 0; s < segments; ++s) {
        for (int k = 0; k < kSteps; ++k) {
            const float t = static_cast<float>(k) / kSteps;
            dense.push_back({CatmullRom(at(s - 1).position, at(s).position, at(s + 1).position,
                                        at(s + 2).position, t),
                             Mathf::Lerp(at(s).width, at(s + 1).width, t),
                             Mathf::Lerp(at(s).banking, at(s + 1).banking, t)});
        }
    }
    // The loop stops short of t = 1, since the next segment starts there, so the final point is
    // added here. On a closed line it repeats the first, so the measured length includes the
    // closing stretch.
    dense.push_back(closed
                        ? dense.front()
                        : Dense{at(segments).position, at(segments).width, at(segments).banking});
    std::vector<float> along(dense.size(), 0.0f);
    for (std::size_t i = 1; i < dense.size(); ++i) {
        along[i] = along[i - 1] + Vec3::Distance(dense[i - 1].position, dense[i].position);
    }
    const float total = along.back();
    // Spacing is adjusted to fit a whole number of steps: 101 m at 2 m rounds to 51 steps of about
    // 1.98 m.
    const int count = std::max(2, static_cast<int>(std::round(total / spacing)));
    const float step = total / static_cast<float>(count);
    std::size_t j = 0;
    // A closed line leaves out the sample at full length, as it would lie on top of the first one.
    const int last = closed ? count - 1 : count;
    for (int i = 0; i <= last; ++i) {
        const float d = std::min(total, static_cast<float>(i) * step);
        // Distances only grow, so j never has to go back. The bound keeps j + 1 a valid index for
        // the last sample.
        while (j + 2 < along.size() && along[j + 1] < d) {
            ++j;
        }
        const float span = along[j + 1] - along[j];
        // Coinciding points give a zero span, which must not be divided by.
        const float t = span > 0.0f ? (d - along[j]) / span : 0.0f;
        CentreLineSample sample;
        sample.position = Vec3::LerpUnclamped(dense[j].position, dense[j + 1].position, t);
        sample.width = Mathf::Lerp(dense[j].width, dense[j + 1].width, t);
        sample.banking = Mathf::Lerp(dense[j].banking, dense[j + 1].banking, t);
        sample.distance = d;
        line.samples_.push_back(sample);
    }
    line.length_ = total;
    auto& samples = line.samples_;
    const std::size_t m = samples.size();
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t prev = closed ? (i + m - 1) % m : (i > 0 ? i - 1 : 0);
        const std::size_t next = closed ? (i + 1) % m : std::min(i + 1, m - 1);
        // The heading runs from the previous to the next sample; the ends of an open line use
        // their single neighbour.
        samples[i].forward = Vec3::Normalized(samples[next].position - samples[prev].position);
    }
    for (std::size_t i = 0; i < m; ++i) {
        CentreLineSample& s = samples[i];
        const std::size_t prev = closed ? (i + m - 1) % m : (i > 0 ? i - 1 : 0);
        const std::size_t next = closed ? (i + 1) % m : std::min(i + 1, m - 1);
        const float ds = Vec3::Distance(samples[prev].position, samples[next].position);
        const Vector3 turn = Vec3::Cross(samples[prev].forward, samples[next].forward);
        // cross(forward, right) is up, so a right turn gives a positive y.
        s.curvature = ds > 0.0f ? std::asin(Mathf::Clamp(turn.y, -1.0f, 1.0f)) / ds : 0.0f;
        const Vector3 flatRight = Vec3::Normalized(Vec3::Cross(Vec3::Up, s.forward));
        // Banking turns about the heading, so forward is unchanged; up is then rebuilt from
        // forward and the tilted right.
        const engine::Quaternion bank = engine::Quat::AngleAxis(-s.banking, s.forward);
        s.right = bank * flatRight;
        s.up = Vec3::Normalized(Vec3::Cross(s.forward, s.right));
    }
    return line;
}

CentreLineSample CentreLine::SampleAt(float distance) const {
    if (samples_.empty()) {
        return {};
    }
    if (closed_) {
        distance = Mathf::Repeat(distance, length_);
    } else {
        distance = Mathf::Clamp(distance, 0.0f, length_);
    }
    const auto upper =
        std::upper_bound(samples_.begin(), samples_.end(), distance,
                         [](float d, const CentreLineSample& s) { return d < s.distance; });
    // upper_bound finds the first sample beyond the distance, so the one before it starts the
    // span.
    const std::size_t i =
        upper == samples_.begin() ? 0 : static_cast<std::size_t>(upper - samples_.begin()) - 1;
    const CentreLineSample& a = samples_[i];
    const bool wraps = i + 1 >= samples_.size();
    if (wraps && !closed_) {
        return a;
    }
    const CentreLineSample& b = wraps ? samples_.front() : samples_[i + 1];
    // Past the last sample a closed line blends back to the first, whose own distance is 0, so the
    // length stands in for it. With length 100 and the last sample at 98, distance 99 gives t =
    // 0.5.
    const float bDistance = wraps ? length_ : b.distance;
    const float span = bDistance - a.distance;
    const float t = span > 0.0f ? (distance - a.distance) / span : 0.0f;
    CentreLineSample s;
    s.position = Vec3::LerpUnclamped(a.position, b.position, t);
    // Blending two unit vectors shortens the result, hence the normalizing.
    s.forward = Vec3::Normalized(Vec3::LerpUnclamped(a.forward, b.forward, t));
    s.right = Vec3::Normalized(Vec3::LerpUnclamped(a.right, b.right, t));
    s.up = Vec3::Normalized(Vec3::LerpUnclamped(a.up, b.up, t));
    s.distance = distance;
    s.curvature = Mathf::Lerp(a.curvature, b.curvature, t);
    s.width = Mathf::Lerp(a.width, b.width, t);
    s.banking = Mathf::Lerp(a.banking, b.banking, t);
    return s;
}

float CentreLine::MaxCurvatureAhead(float distance, float ahead) const {
    float largest = 0.0f;
    const float step = samples_.size() > 1 ? length_ / static_cast<float>(samples_.size()) : ahead;
    // The 0.5 m floor keeps the loop advancing even when the step is zero.
    for (float d = 0.0f; d <= ahead; d += std::max(step, 0.5f)) {
        largest = std::max(largest, std::abs(SampleAt(distance + d).curvature));
    }
    return largest;
}

// Compares every sample and returns that sample's own distance, so the answer is as coarse as the
// spacing. Ties keep the earlier sample; an empty line gives 0.
float CentreLine::NearestDistance(const engine::Vector3& point) const {
    float best = 0.0f;
    float bestSquared = Mathf::Infinity;
    for (const CentreLineSample& s : samples_) {
        const Vector3 d{s.position.x - point.x, 0.0f, s.position.z - point.z};
        const float squared = Vec3::SqrMagnitude(d);
        if (squared < bestSquared) {
            bestSquared = squared;
            best = s.distance;
        }
    }
    return best;
}

}  // namespace game
