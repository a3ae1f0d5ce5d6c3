/*
 * Keeps the list of started waypoint paths and turns a distance along a path into a position,
 * direction, passing widths and speed limit. Start registers the path and caches waypoint
 * positions with their running distances; a lookup then finds the segment by binary search and
 * blends its two ends. Moved points reach the curve only when UpdateWayPoint rebuilds the cache,
 * while widths and speed limits are read live from Waypoints.
 */
#include "game/Library/Torvel/Scripts/AI/AIPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace Mek {

namespace {

std::vector<engine::Ref<AIPath>>& Registry() {
    static std::vector<engine::Ref<AIPath>> paths;
    return paths;
}

engine::Ref<AIPath>& First() {
    static engine::Ref<AIPath> first;
    return first;
}

}  // namespace

engine::Vector3 AIPath::WaypointData::position() const {
    return Point ? Point->position() : engine::Vector3{};
}

engine::Vector3 AIPath::WaypointData::localPosition() const {
    return Point ? Point->localPosition() : engine::Vector3{};
}

const std::vector<engine::Ref<AIPath>>& AIPath::AIPaths() {
    return Registry();
}

AIPath* AIPath::FirstPath() {
    return First().get();
}

engine::Transform* AIPath::GetLastPoint() const {
    return Waypoints.empty() ? nullptr : Waypoints.back().Point.get();
}

void AIPath::Start() {
    auto& paths = Registry();
    // Nothing else purges the list, so AIPaths() can hold empty references until another path
    // starts. Purging before the empty() test lets a new path become First once the earlier ones
    // are gone.
    std::erase_if(paths, [](const engine::Ref<AIPath>& path) { return !path; });
    if (paths.empty()) {
        First().Reset(this);
    }
    paths.emplace_back(this);
    if (Waypoints.size() > 1) {
        CachePositionsAndDistances();
    }
    PointsCount = static_cast<int>(Waypoints.size());
    for (WaypointData& waypoint : Waypoints) {
        waypoint.SpeedLimit = std::clamp(waypoint.SpeedLimit, 0.0f, MaxSpeedLimit);
    }
}

void AIPath::UpdateWayPoint(int count) {
    PointsCount = count;
    CachePositionsAndDistances();
}

void AIPath::CachePositionsAndDistances() {
    Points.clear();
    Distances.clear();
    const std::size_t n = Waypoints.size();
    if (n == 0) {
        return;
    }
    // Distances[i] is the chord length from waypoint 0 to waypoint i. The corners of a 10 m square
    // give 0, 10, 20, 30; a loop appends 40 with waypoint 0 again, while an open path drops the
    // closing chord and ends at 30.
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vector3 here = Waypoints[i].position();
        Points.push_back(here);
        Distances.push_back(sum);
        sum += engine::Vec3::Distance(here, Waypoints[(i + 1) % n].position());
    }
    if (LoopedPath) {
        Distances.push_back(sum);
        Points.push_back(Waypoints[0].position());
    }
}

engine::Vector3 AIPath::UncachedPosition(float& overtakeZoneLeft, float& overtakeZoneRight,
                                         float& speedLimit) const {
    if (Waypoints.empty()) {
        overtakeZoneLeft = overtakeZoneRight = speedLimit = 0.0f;
        return {};
    }
    const WaypointData& only = Waypoints.front();
    overtakeZoneLeft = only.OvertakeZoneLeft;
    overtakeZoneRight = only.OvertakeZoneRight;
    speedLimit = only.SpeedLimit;
    return only.position();
}

engine::Vector3 AIPath::GetRoutePosition(float dist, float& overtakeZoneLeft,
                                         float& overtakeZoneRight, float& speedLimit) {
    const int p = PointsCount;
    // The index arithmetic below needs a curve, and the waypoints it names.
    if (p < 2 || Distances.size() < 2 || static_cast<int>(Waypoints.size()) < p) {
        return UncachedPosition(overtakeZoneLeft, overtakeZoneRight, speedLimit);
    }
    const float length = Length();
    float d = dist;
    if (LoopedPath) {
        // Wraps either way: with a length of 40, 95 becomes 15 and -5 becomes 35. The clamp below
        // absorbs rounding.
        d = length > 0.0f ? dist - length * std::floor(dist / length) : 0.0f;
        d = std::clamp(d, 0.0f, length);
    } else {
        d = std::min(dist, length);
    }

    const int entries = static_cast<int>(Distances.size());
    const auto above = std::upper_bound(Distances.begin(), Distances.end(), d);
    // The first entry strictly above d, so a d exactly on a waypoint takes the segment leaving it.
    // On the looped square d = 35 gives index 4: P1n = 3, P2n = 0, and the segment's end is entry
    // 4 (40), so I = 0.5.
    const int index = static_cast<int>(above - Distances.begin());

    P1n = (index + p - 1) % p;
    P2n = index % p;
    const float from = Distances[static_cast<std::size_t>(P1n)];
    const float to = Distances[static_cast<std::size_t>(index % entries)];
    I = to == from ? 0.0f : std::clamp((d - from) / (to - from), 0.0f, 1.0f);

    const WaypointData& a = Waypoints[static_cast<std::size_t>(P1n)];
    const WaypointData& b = Waypoints[static_cast<std::size_t>(P2n)];
    overtakeZoneLeft = engine::Mathf::Lerp(a.OvertakeZoneLeft, b.OvertakeZoneLeft, I);
    overtakeZoneRight = engine::Mathf::Lerp(a.OvertakeZoneRight, b.OvertakeZoneRight, I);
    speedLimit = engine::Mathf::Lerp(a.SpeedLimit, b.SpeedLimit, I);

    const int points = static_cast<int>(Points.size());
    if (LoopedPath) {
        P0n = (index + p - 2) % p;
        P3n = (index + 1) % p;
    } else {
        // At the ends of an open path the first waypoint serves as its own predecessor and the
        // last as its own successor.
        P0n = (std::max(index, 2) + p - 2) % p;
        P3n = std::min(index + 1, points - 1);
    }
    P0 = Points[static_cast<std::size_t>(P0n)];
    P1 = Points[static_cast<std::size_t>(P1n)];
    P2 = Points[static_cast<std::size_t>(P2n)];
    P3 = Points[static_cast<std::size_t>(P3n)];
    return CatmullRom(P0, P1, P2, P3, I);
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) {
    float left = 0.0f;
    float right = 0.0f;
    float limit = 0.0f;
    const engine::Vector3 position = GetRoutePosition(dist, left, right, limit);
    float ignored = 0.0f;
    // The direction comes from a second lookup 0.1 m on, which also overwrites the control-point
    // members. Past the end of an open path both lookups give the last waypoint, so the direction
    // is zero.
    const engine::Vector3 ahead = GetRoutePosition(dist + 0.1f, ignored, ignored, ignored);
    const engine::Vector3 difference = ahead - position;
    const engine::Vector3 direction = engine::Vec3::Magnitude(difference) <= 1e-5f
                                          ? engine::Vector3{}
                                          : engine::Vec3::Normalized(difference);
    return {position, direction, left, right, limit};
}

engine::Vector3 AIPath::CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1,
                                   const engine::Vector3& p2, const engine::Vector3& p3, float i) {
    // The curve passes through p1 at i = 0 and p2 at i = 1; p0 and p3 only bend it between. Values
    // 0, 10, 20, 30 at i = 0.5 give 15.
    const float i2 = i * i;
    const float i3 = i2 * i;
    return (p1 * 2.0f + (p2 - p0) * i + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * i2 +
            (p0 * -1.0f + p1 * 3.0f - p2 * 3.0f + p3) * i3) *
           0.5f;
}

}  // namespace Mek
