#pragma once
// The package AI's waypoint path: an ordered list of scene points, each with the lane width the
// AI may use to pass on either side and a speed limit, read as a smooth Catmull-Rom curve by
// distance travelled. Distances are measured along the chords between waypoints; speeds are m/s.
// A path answers one query at a time (it keeps the control points of the last one). Main thread.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Mek {

class BaseAIConfigAsset;

class AIPath : public engine::Behaviour {
public:
    struct WaypointData {
        engine::Ref<engine::Transform> Point;
        float OvertakeZoneLeft = 0.0f;
        float OvertakeZoneRight = 0.0f;
        float SpeedLimit = 0.0f;

        WaypointData() = default;
        WaypointData(engine::Transform* point, float overtakeZoneLeft, float overtakeZoneRight,
                     float speedLimit)
            : Point(point),
              OvertakeZoneLeft(overtakeZoneLeft),
              OvertakeZoneRight(overtakeZoneRight),
              SpeedLimit(speedLimit) {}

        // The point's position, or zero without a point.
        engine::Vector3 position() const;
        engine::Vector3 localPosition() const;
    };

    struct RoutePoint {
        engine::Vector3 Position{};
        // Unit length, or zero where the path does not move on (past the end of an open path).
        engine::Vector3 Direction{};
        float OvertakeZoneLeft = 0.0f;
        float OvertakeZoneRight = 0.0f;
        float SpeedLimit = 0.0f;

        RoutePoint() = default;
        RoutePoint(const engine::Vector3& position, const engine::Vector3& direction,
                   float overtakeZoneLeft, float overtakeZoneRight, float speedLimit)
            : Position(position),
              Direction(direction),
              OvertakeZoneLeft(overtakeZoneLeft),
              OvertakeZoneRight(overtakeZoneRight),
              SpeedLimit(speedLimit) {}
    };

    bool LoopedPath = true;
    float MaxSpeedLimit = 150.0f;
    // Configuration for the controls on this path that bring none of their own.
    std::shared_ptr<BaseAIConfigAsset> AIConfigAsset;
    std::vector<WaypointData> Waypoints;

    // Every path that has started and still exists, and the one that started while there was none.
    static const std::vector<engine::Ref<AIPath>>& AIPaths();
    static AIPath* FirstPath();

    int PointsCount = 0;
    std::vector<engine::Vector3> Points;
    std::vector<float> Distances;
    int P0n = 0, P1n = 0, P2n = 0, P3n = 0;
    float I = 0.0f;
    engine::Vector3 P0{}, P1{}, P2{}, P3{};

    float Length() const { return Distances.empty() ? 0.0f : Distances.back(); }
    engine::Transform* GetLastPoint() const;

    void Start() override;

    // Takes `count` waypoints into the index arithmetic and rebuilds the cached curve.
    void UpdateWayPoint(int count);
    engine::Vector3 GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                                     float& speedLimit);
    RoutePoint GetRoutePoint(float dist);
    static engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1,
                                      const engine::Vector3& p2, const engine::Vector3& p3,
                                      float i);

private:
    void CachePositionsAndDistances();
    // A path of fewer than two waypoints has no curve: its one point (or the origin), standing.
    engine::Vector3 UncachedPosition(float& overtakeZoneLeft, float& overtakeZoneRight,
                                     float& speedLimit) const;
};

// A trigger volume in which a package AI may switch its boost on.
class AITrigger : public engine::Behaviour {
public:
    // 0..1: the chance that an AI entering the volume boosts.
    float BoostProbability = 0.0f;
    bool Boost() const { return BoostProbability > 0.0f; }
};

}  // namespace Mek
