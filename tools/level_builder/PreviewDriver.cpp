/*
 * Moves its object round a closed loop of points, each Update covering speed times frame time from
 * where the last one stopped.
 */
#include "tools/level_builder/PreviewDriver.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void PreviewDriver::SetLine(std::vector<engine::Vector3> points) {
    points_ = std::move(points);
    next_ = points_.size() > 1 ? 1 : 0;
    if (!points_.empty()) {
        transform().SetPosition(points_.front());
    }
}

void PreviewDriver::Update() {
    if (points_.size() < 2) {
        return;
    }
    // At 35 m/s a 0.1 s frame has 3.5 m to spend: a point 2 m off is passed and 1.5 m go towards
    // the next. The guard ends the walk when all points coincide and left never shrinks.
    float left = speed * engine::Time::deltaTime();
    engine::Vector3 at = transform().position();
    // A long frame may pass several points: walk the whole distance.
    for (std::size_t guard = 0; left > 0.0f && guard < points_.size(); ++guard) {
        const engine::Vector3 target = points_[next_];
        const float gap = engine::Vec3::Magnitude(target - at);
        if (gap > left) {
            at = engine::Vec3::MoveTowards(at, target, left);
            break;
        }
        at = target;
        left -= gap;
        next_ = (next_ + 1) % points_.size();
    }
    const engine::Vector3 ahead = points_[next_] - at;
    // Within a millimetre of the target there is no usable direction, so the old rotation stays.
    if (engine::Vec3::SqrMagnitude(ahead) > 1e-6f) {
        transform().SetPositionAndRotation(at, engine::Quat::LookRotation(ahead, engine::Vec3::Up));
    } else {
        transform().SetPosition(at);
    }
}
