#pragma once
// A test rider that follows a racing line: pure-pursuit steering toward a point ahead, throttle
// and brake toward the line's speed there, and a light hand on the throttle when the front
// wheel lifts. It is the bike's control source and sets its inputs after each physics step,
// for the next one, as a player's input would arrive.
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/support/RacingLine.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"

namespace torvel_test {

class LineDriver : public Driver {
public:
    const RacingLine* line = nullptr;
    engine::Ref<Mek::BikeController> bike;
    // Scales the line's speeds (1 = as the line asks).
    float pace = 1.0f;
    // Distance travelled along the line, laps included.
    float progress = 0.0f;
    int index = 0;
    float maxOffset = 0.0f;
    bool wheelieGuard = true;

    void FixedUpdate() override {
        Mek::BikeController* b = bike.get();
        if (line == nullptr || b == nullptr || b->RB() == nullptr) {
            return;
        }
        const Mek::IVehicleBody& body = *b->RB();
        const engine::Vector3 position = body.position();
        const engine::Quaternion rotation = body.rotation();
        const float speed = b->CurrentSpeed();

        const int previous = index;
        index = line->Nearest(position, index);
        float step = line->distance[static_cast<std::size_t>(index)] -
                     line->distance[static_cast<std::size_t>(previous)];
        if (line->closed && step < -0.5f * line->length) {
            step += line->length;
        }
        progress += step;
        const engine::Vector3 nearest = line->At(index);
        maxOffset = std::max(maxOffset, std::hypot(nearest.x - position.x, nearest.z - position.z));

        // Steering: the wheel angle that arcs the bike through a point ahead.
        const float lookahead = std::clamp(4.0f + 0.3f * speed, 5.0f, 20.0f);
        const engine::Vector3 target = line->At(line->Ahead(index, lookahead));
        const engine::Vector3 local = engine::Quat::Inverse(rotation) * (target - position);
        const float alpha = std::atan2(local.x, std::max(local.z, 0.1f));
        const float wheelbase = 1.4f;
        const float wheelAngle =
            std::atan(2.0f * wheelbase * std::sin(alpha) / lookahead) * engine::Mathf::Rad2Deg;
        const float lock =
            b->Steer.EnableSteerLimit ? b->Steer.SteerLimitCurve.Evaluate(speed) : 1.0f;
        const float fullLock = std::max(lock * b->Steer.MaxSteerAngle, 0.5f);
        steer = std::clamp(wheelAngle / fullLock, -1.0f, 1.0f);

        // Speed: the slowest point of the next second or so.
        float wanted = 1e9f;
        const int horizon = line->Ahead(index, std::max(speed * 0.6f, 4.0f));
        for (int i = index;; i = (i + 1) % static_cast<int>(line->points.size())) {
            wanted = std::min(wanted, line->speeds[static_cast<std::size_t>(i)] * pace);
            if (i == horizon) {
                break;
            }
        }
        const float error = wanted - speed;
        throttle = std::clamp(error * 0.5f + 0.2f, 0.0f, 1.0f);
        brake = error < -0.5f ? std::clamp(-error * 0.35f, 0.0f, 1.0f) : 0.0f;
        if (brake > 0.0f) {
            throttle = 0.0f;
        }
        // Keep the front wheel down: ease off as the nose rises past a few degrees.
        if (wheelieGuard) {
            const engine::Vector3 forward = rotation * engine::Vector3{0.0f, 0.0f, 1.0f};
            const float noseUp =
                std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
            throttle = std::min(throttle, std::clamp(1.0f - (noseUp - 3.0f) / 5.0f, 0.2f, 1.0f));
        }
    }

    // A rider still on the line and upright.
    bool Upright() const {
        const Mek::BikeController* b = bike.get();
        if (b == nullptr || b->RB() == nullptr || b->InCrash()) {
            return false;
        }
        const engine::Vector3 up = b->RB()->rotation() * engine::Vector3{0.0f, 1.0f, 0.0f};
        return up.y > std::cos(70.0f * engine::Mathf::Deg2Rad);
    }
};

}  // namespace torvel_test
