/*
 * Turns waypoints into evenly spaced road sections along a smooth curve. The waypoints are first
 * padded with guide points at both ends, then Densify walks the curve in short steps while adding
 * up its length, and Resample picks sections at chosen distances along that polyline. Closed and
 * open paths differ only in their padding and in whether the end gets a sample. Curvature works
 * afterwards on the finished sections, from their positions and forward directions.
 */
#include "game/Scenes/LevelBuilder/CircuitPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::Vector3;

// Lengths are sums of straight chords, so this sets their accuracy: a span of 96 m is measured in
// pieces of roughly 2 m.
constexpr int kStepsPerSpan = 48;

struct DensePoint {
    Vector3 position;
    float width;
    float bank;
    float distance;
};

// A chord of 100 m advances the knot by 10. The lower limit keeps coinciding points from sharing a
// knot, which would make CatmullRom divide by zero.
float Knot(float t, const Vector3& a, const Vector3& b) {
    // Centripetal parameterisation: square root of the chord length.
    return t + std::max(std::sqrt(engine::Vec3::Distance(a, b)), 1e-4f);
}

// Barry-Goldman evaluation of the centripetal Catmull-Rom span p1..p2 at u in 0..1.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                   float u) {
    const float t0 = 0.0f;
    const float t1 = Knot(t0, p0, p1);
    const float t2 = Knot(t1, p1, p2);
    const float t3 = Knot(t2, p2, p3);
    // u = 0 lands on p1 and u = 1 on p2, so the curve passes through its waypoints; p0 and p3 only
    // shape the bend between them.
    const float t = t1 + (t2 - t1) * u;
    const Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

// Scalars blend with a smooth step so widths and banking ease in and out at the waypoints.
float Blend(float a, float b, float u) {
    // The slope is zero at both ends. From 10 m to 14 m, a quarter of the way gives s = 0.156 and
    // a width of about 10.6 m.
    const float s = u * u * (3.0f - 2.0f * u);
    return a + (b - a) * s;
}

// Dense polyline through the spans; `points` includes the end neighbours (first and last are
// only tangent guides).
std::vector<DensePoint> Densify(const std::vector<CircuitWaypoint>& points,
                                std::vector<float>& waypointDistances) {
    std::vector<DensePoint> dense;
    float distance = 0.0f;
    // N points give N - 3 spans, so at least four are needed; with fewer, `dense` would still be
    // empty when its last point is read below.
    for (std::size_t span = 1; span + 2 < points.size(); ++span) {
        const CircuitWaypoint& p0 = points[span - 1];
        const CircuitWaypoint& p1 = points[span];
        const CircuitWaypoint& p2 = points[span + 1];
        const CircuitWaypoint& p3 = points[span + 2];
        waypointDistances.push_back(distance);
        // Stops short of u = 1, because that point is the next span's first. Only the last span's
        // end has to be added after the loop.
        for (int step = 0; step < kStepsPerSpan; ++step) {
            const float u = static_cast<float>(step) / kStepsPerSpan;
            const Vector3 position =
                CatmullRom(p0.position, p1.position, p2.position, p3.position, u);
            if (!dense.empty()) {
                distance += engine::Vec3::Distance(dense.back().position, position);
            }
            dense.push_back(
                {position, Blend(p1.width, p2.width, u), Blend(p1.bank, p2.bank, u), distance});
        }
    }
    const CircuitWaypoint& end = points[points.size() - 2];
    distance += engine::Vec3::Distance(dense.back().position, end.position);
    waypointDistances.push_back(distance);
    dense.push_back({end.position, end.width, end.bank, distance});
    return dense;
}

// Evenly spaced samples of the dense polyline at the given arc lengths.
PathSamples Resample(const std::vector<DensePoint>& dense, const std::vector<float>& at,
                     bool closed) {
    PathSamples samples;
    samples.length = dense.back().distance;
    // The cursor only moves forward, so the distances in `at` must be ascending. It stops at the
    // last but one point, which keeps cursor + 1 valid.
    std::size_t cursor = 0;
    for (const float s : at) {
        while (cursor + 2 < dense.size() && dense[cursor + 1].distance < s) {
            ++cursor;
        }
        const DensePoint& a = dense[cursor];
        const DensePoint& b = dense[cursor + 1];
        const float span = b.distance - a.distance;
        // Two dense points at the same place give a zero span, and the first of them is then used.
        const float u = span > 0.0f ? engine::Mathf::Clamp01((s - a.distance) / span) : 0.0f;
        RoadSection section;
        section.position = a.position + (b.position - a.position) * u;
        section.width = a.width + (b.width - a.width) * u;
        section.bank = a.bank + (b.bank - a.bank) * u;
        samples.sections.push_back(section);
        samples.distances.push_back(s);
    }
    // Tangents from the neighbouring samples (wrapping on a closed curve).
    const std::size_t count = samples.sections.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The ends of an open path have one neighbour, so the sample itself stands in for the
        // other.
        const std::size_t previous = i > 0 ? i - 1 : (closed ? count - 1 : 0);
        const std::size_t next = i + 1 < count ? i + 1 : (closed ? 0 : count - 1);
        const Vector3 direction =
            samples.sections[next].position - samples.sections[previous].position;
        samples.sections[i].forward = engine::Vec3::Normalized(direction);
    }
    return samples;
}

}  // namespace

PathSamples SampleClosedPath(const std::vector<CircuitWaypoint>& waypoints, float spacing) {
    const std::size_t n = waypoints.size();
    std::vector<CircuitWaypoint> points;
    // Waypoints 0 to 4 become 4, 0, 1, 2, 3, 4, 0, 1: a guide, the full lap back to 0, and a
    // second guide. That gives one span per waypoint and a smooth join at the start.
    points.push_back(waypoints[n - 1]);
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    points.push_back(waypoints[0]);
    points.push_back(waypoints[1 % n]);
    std::vector<float> waypointDistances;
    const std::vector<DensePoint> dense = Densify(points, waypointDistances);
    waypointDistances.pop_back();  // the closing point is the first waypoint again

    const float length = dense.back().distance;
    // The spacing is adjusted to fit a whole number of steps: 1004 m at 10 m gives 100 steps of
    // 10.04 m. No sample is placed at the full length, since it would repeat the first.
    const int steps = std::max(3, static_cast<int>(std::lround(length / spacing)));
    std::vector<float> at;
    for (int k = 0; k < steps; ++k) {
        at.push_back(length * static_cast<float>(k) / static_cast<float>(steps));
    }
    PathSamples samples = Resample(dense, at, true);
    samples.waypointDistances = std::move(waypointDistances);
    return samples;
}

PathSamples SampleOpenPath(const std::vector<CircuitWaypoint>& waypoints, float spacing,
                           const std::optional<CircuitWaypoint>& before,
                           const std::optional<CircuitWaypoint>& after) {
    std::vector<CircuitWaypoint> points;
    // Without a neighbour the end is mirrored, which gives a straight-on tangent.
    CircuitWaypoint head = waypoints.front();
    // Needs at least two waypoints. With the first two at 0 and 10 m on a line, the mirrored guide
    // lies at -10 m.
    head.position =
        before ? before->position : waypoints[0].position * 2.0f - waypoints[1].position;
    CircuitWaypoint tail = waypoints.back();
    const std::size_t n = waypoints.size();
    tail.position =
        after ? after->position : waypoints[n - 1].position * 2.0f - waypoints[n - 2].position;
    points.push_back(head);
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    points.push_back(tail);
    std::vector<float> waypointDistances;
    const std::vector<DensePoint> dense = Densify(points, waypointDistances);

    const float length = dense.back().distance;
    const int steps = std::max(1, static_cast<int>(std::lround(length / spacing)));
    std::vector<float> at;
    // Both ends are sampled, so there is one more sample than steps: 95 m at 10 m gives 10 steps
    // of 9.5 m and 11 samples.
    for (int k = 0; k <= steps; ++k) {
        at.push_back(length * static_cast<float>(k) / static_cast<float>(steps));
    }
    PathSamples samples = Resample(dense, at, false);
    samples.waypointDistances = std::move(waypointDistances);
    return samples;
}

// Gives signed radians per metre. Neighbours 20 m apart whose headings differ by 0.2 rad give
// 0.01, a bend of 100 m radius.
std::vector<float> Curvature(const std::vector<RoadSection>& sections, bool closed) {
    const std::size_t count = sections.size();
    std::vector<float> curvature(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t previous = i > 0 ? i - 1 : (closed ? count - 1 : 0);
        const std::size_t next = i + 1 < count ? i + 1 : (closed ? 0 : count - 1);
        // Happens with a single section, or with two on a closed path; the curvature then stays 0.
        if (previous == next) {
            continue;
        }
        Vector3 a = sections[previous].forward;
        Vector3 b = sections[next].forward;
        // Flattened so that only the change of heading counts, not a crest or a dip.
        a.y = 0.0f;
        b.y = 0.0f;
        const float arc =
            engine::Vec3::Distance(sections[previous].position, sections[next].position);
        if (arc <= 0.0f) {
            continue;
        }
        const float turn =
            engine::Vec3::SignedAngle(a, b, engine::Vec3::Up) * engine::Mathf::Deg2Rad;
        curvature[i] = turn / arc;
    }
    return curvature;
}
