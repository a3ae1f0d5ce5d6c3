#pragma once
// A road's centre line: a smooth curve through control points (Catmull-Rom), sampled every
// few metres with the distance along it, direction, right-hand side, signed curvature
// (positive turning right), width and banking. Closed lines join their end to their start.
// Built once, then only read: the road builder and the scenery share one.
#include <vector>

#include "engine/math/Vector.h"

namespace game {

struct CentreLineControlPoint {
    engine::Vector3 position{0.0f};
    float width = 10.0f;   // metres, kerb to kerb
    float banking = 0.0f;  // degrees; positive lowers the right edge (into a right turn)
};

struct CentreLineSample {
    engine::Vector3 position{0.0f};
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    engine::Vector3 right{1.0f, 0.0f, 0.0f};  // across the road surface, banking included
    engine::Vector3 up{0.0f, 1.0f, 0.0f};     // the road surface's normal
    float distance = 0.0f;
    float curvature = 0.0f;  // 1/metres
    float width = 10.0f;
    float banking = 0.0f;
};

class CentreLine {
public:
    // At least two points (three for a closed line); spacing is clamped to 0.25..50 m.
    static CentreLine FromControlPoints(const std::vector<CentreLineControlPoint>& points,
                                        bool closed, float spacing = 2.0f);

    const std::vector<CentreLineSample>& samples() const { return samples_; }
    bool closed() const { return closed_; }
    float length() const { return length_; }
    // Between samples, interpolated; a closed line wraps the distance, an open one clamps it.
    CentreLineSample SampleAt(float distance) const;
    // The largest |curvature| over [distance, distance + ahead].
    float MaxCurvatureAhead(float distance, float ahead) const;
    // Distance along the line of the sample nearest to point (by plan view).
    float NearestDistance(const engine::Vector3& point) const;

private:
    std::vector<CentreLineSample> samples_;
    bool closed_ = false;
    float length_ = 0.0f;
};

}  // namespace game
