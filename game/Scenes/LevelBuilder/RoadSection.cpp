#include "game/Scenes/LevelBuilder/RoadSection.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

// Level axes of a tangent: right lies in the ground plane. A vertical tangent (no road has one)
// falls back to world right.
void LevelAxes(const engine::Vector3& forward, engine::Vector3& right, engine::Vector3& up) {
    right = engine::Vec3::Normalized(engine::Vec3::Cross(engine::Vec3::Up, forward));
    if (engine::Vec3::SqrMagnitude(right) == 0.0f) {
        right = engine::Vec3::Right;
    }
    up = engine::Vec3::Normalized(engine::Vec3::Cross(forward, right));
}

}  // namespace

engine::Vector3 RoadSection::Right() const {
    engine::Vector3 right{};
    engine::Vector3 up{};
    LevelAxes(forward, right, up);
    const float radians = bank * engine::Mathf::Deg2Rad;
    return right * std::cos(radians) - up * std::sin(radians);
}

engine::Vector3 RoadSection::Up() const {
    engine::Vector3 right{};
    engine::Vector3 up{};
    LevelAxes(forward, right, up);
    const float radians = bank * engine::Mathf::Deg2Rad;
    return up * std::cos(radians) + right * std::sin(radians);
}

engine::Quaternion RoadSection::Rotation() const {
    return engine::Quat::LookRotation(forward, Up());
}

engine::Vector3 RoadSection::Point(float across, float above) const {
    return position + Right() * across + Up() * above;
}
