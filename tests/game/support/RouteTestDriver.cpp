/*
 * Moves a racer along its route as a single distance and a signed sideways offset, instead of
 * simulating forces. Each FixedUpdate picks a target speed, steps the speed towards it, adds the
 * travel to the distance, turns that into a pose with Sample and lastly tests the new position
 * against the next checkpoint's box. Resync goes the other way, from the transform to distance and
 * offset, and has to run before the first move and after each reset or change of route. The stored
 * throttle, brake and steering values play no part in the motion.
 */
#include "game/support/RouteTestDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"

namespace game_test {

using VOXA::AIController;
using VOXA::AIRoute;
using VOXA::AISpeedZone;
using VOXA::CheckpointNode;
using VOXA::Competitor;
using VOXA::VehicleDefiner;

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

// Up crossed with +Z gives +X, so positive offsets lie to the right of travel. Height is dropped
// first to keep the offset level on slopes; a vertical or zero direction falls back to the fixed
// right axis.
engine::Vector3 RightOf(const engine::Vector3& direction) {
    const engine::Vector3 right = engine::Vec3::Cross(engine::Vec3::Up, Flat(direction));
    const float length = engine::Vec3::Magnitude(right);
    return length > 1e-6f ? right / length : engine::Vec3::Right;
}

}  // namespace

// Seeding comes before the draw, so the same seed repeats the pace and the later lap draws. With
// the default 140 km/h and spread 0.08 the pace falls between 128.8 and about 143.7 km/h.
void RouteTestDriver::Configure(std::uint64_t seed) {
    _random.InitState(seed);
    _paceKmh = basePaceKmh * _random.Range(1.0f - paceSpread, 1.0f + paceSpread / 3.0f);
    _lapFactor = 1.0f;
}

// The rider does not stop at once: FixedUpdate now aims for zero and slows at brakingMps2, about
// 3.2 s from 140 km/h at the default 12.
void RouteTestDriver::DisableControl() {
    _throttle = 0.0f;
    _brake = 0.0f;
    _hasControl = false;
}

std::shared_ptr<VOXA::VehicleDefinition> RouteTestDriver::VehicleDefinition() const {
    const auto* definer = gameObject().GetComponent<VehicleDefiner>();
    return definer ? definer->definition : nullptr;
}

// A sawtooth made from the speed: 38.9 m/s gives about 8500, and at 50 m/s it wraps back to 1500.
// It stays below 10500, under MaxEngineRPM.
float RouteTestDriver::EngineRPM() const {
    return _engineOn ? 1500.0f + std::fmod(_speed * 180.0f, 9000.0f) : 0.0f;
}

// At 38.9 m/s the gear is 2 + 3 = 5; from 60 m/s it stays at 7.
int RouteTestDriver::CurrentGear() const {
    // 1 is neutral; forward gears from 2.
    return _speed < 0.5f ? 1 : 2 + std::min(5, static_cast<int>(_speed / 12.0f));
}

// The transform is not read here but in the next FixedUpdate, so it may be moved before or after
// this call. Moving it without a reset does not last: the next moving step writes the pose from
// the old route distance.
void RouteTestDriver::OnReset() {
    _speed = 0.0f;
    _resync = true;
}

engine::Vector3 RouteTestDriver::velocity() const {
    return forward() * _speed;
}

// Keeps just the part along the current heading; sideways motion is lost and backward motion
// becomes zero.
void RouteTestDriver::SetVelocity(const engine::Vector3& velocity) {
    _speed = std::max(0.0f, engine::Vec3::Dot(velocity, forward()));
}

engine::Vector3 RouteTestDriver::forward() const {
    return transform().forward();
}

// The controller is cached, but its active route is asked for on each call, so FixedUpdate notices
// a switch to another route.
AIRoute* RouteTestDriver::Route() {
    if (!_ai) {
        _ai = gameObject().GetComponent<AIController>();
    }
    const AIController* ai = _ai.get();
    return ai ? ai->ActiveRoute() : nullptr;
}

// Checks every segment for the point nearest to the transform. For a segment from (0,0,0) to
// (0,0,10) and a rider at (2,0,4), t is 0.4, the distance is 4 past the segment's start and the
// offset is +2.
void RouteTestDriver::Resync(const AIRoute& route) {
    const auto& points = route.points();
    const auto& distances = route.distances();
    const engine::Vector3 position = transform().position();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 segment = points[i + 1] - points[i];
        const float lengthSquared = engine::Vec3::SqrMagnitude(segment);
        // Two points in the same place would divide by zero, so such a segment counts as its first
        // point.
        const float t = lengthSquared > 0.0f
                            ? engine::Mathf::Clamp01(
                                  engine::Vec3::Dot(position - points[i], segment) / lengthSquared)
                            : 0.0f;
        const engine::Vector3 closest = points[i] + segment * t;
        const float away = engine::Vec3::SqrMagnitude(position - closest);
        if (away < bestDistance) {
            bestDistance = away;
            _segment = i;
            _routeDistance = distances[i] + (distances[i + 1] - distances[i]) * t;
            _lateral = engine::Vec3::Dot(position - closest, RightOf(segment));
        }
    }
    // On a loop the end is the start of the next lap, so a rider placed exactly there gets
    // distance 0.
    if (route.loop && _routeDistance >= route.Distance()) {
        _routeDistance -= route.Distance();
        _segment = 0;
    }
    _syncedRoute = const_cast<AIRoute*>(&route);
    _resync = false;
}

// The search goes on from the segment of the last call, as a rider mostly moves forward by a
// little. A smaller distance, as after a lap wrap, restarts it from the first segment.
RouteTestDriver::RoutePoint RouteTestDriver::Sample(const AIRoute& route, float distance) {
    const auto& points = route.points();
    const auto& distances = route.distances();
    if (points.size() < 2) {
        return {};
    }
    const std::size_t last = points.size() - 2;
    _segment = std::min(_segment, last);
    if (distance < distances[_segment]) {
        _segment = 0;
    }
    // A distance exactly on a point belongs to the segment that starts there. Past the end it
    // stays on the last segment, where t is clamped to 1.
    while (_segment < last && distance >= distances[_segment + 1]) {
        ++_segment;
    }
    const engine::Vector3 from = points[_segment];
    const engine::Vector3 segment = points[_segment + 1] - from;
    const float span = distances[_segment + 1] - distances[_segment];
    const float t =
        span > 0.0f ? engine::Mathf::Clamp01((distance - distances[_segment]) / span) : 0.0f;
    const float length = engine::Vec3::Magnitude(segment);
    return {from + segment * t, length > 1e-6f ? segment / length : engine::Vec3::Forward};
}

// The lowest of pace, route limit and zone limit wins. A pace of 126 on a base of 140 gives skill
// 0.9, so a zone of 80 allows 72 km/h, returned as 20 m/s. Skill leaves out the lap factor, so the
// limits do not vary by lap.
float RouteTestDriver::TargetSpeed(const AIRoute& route) const {
    float target = PaceKmh();
    // A faster rider also takes the slow stretches faster.
    const float skill = basePaceKmh > 0.0f && _paceKmh >= 0.0f ? _paceKmh / basePaceKmh : 1.0f;
    if (route.speedLimit > 0.0f) {
        target = std::min(target, route.speedLimit * skill);
    }
    if (const AISpeedZone* zone = route.GetSpeedZone(_routeDistance);
        zone != nullptr && zone->speedLimit > 0.0f) {
        target = std::min(target, zone->speedLimit * skill);
    }
    return target / 3.6f;
}

void RouteTestDriver::FixedUpdate() {
    AIRoute* route = Route();
    if (route == nullptr || route->points().size() < 2) {
        return;
    }
    // Done before the kinematic check, so a rider held on the grid already knows its place and
    // lane when released.
    if (_resync || _syncedRoute.get() != route) {
        Resync(*route);
    }
    if (_kinematic) {
        _speed = 0.0f;
        return;
    }
    const float dt = engine::Time::deltaTime();
    const float target = _hasControl && _engineOn ? TargetSpeed(*route) : 0.0f;
    const float rate = target > _speed ? accelerationMps2 : brakingMps2;
    // MoveTowards does not overshoot the target. At the default 7 m/s² a 0.02 s step adds 0.14
    // m/s, so 140 km/h takes about 5.6 s from rest.
    _speed = engine::Mathf::MoveTowards(_speed, target, rate * dt);
    // At rest neither the transform nor the checkpoint test is touched, so a standing racer stays
    // exactly where it was placed.
    if (_speed <= 0.0f) {
        return;
    }

    const float length = route->Distance();
    _routeDistance += _speed * dt;
    _odometer += _speed * dt;
    if (_routeDistance >= length) {
        if (route->loop) {
            // Subtracting keeps the overshoot: 1000.3 on a 1000 m loop becomes 0.3. The lap factor
            // is drawn afresh around 1, so variations do not build up over laps.
            _routeDistance -= length;
            _lapFactor = 1.0f + _random.Range(-lapVariation, lapVariation);
        } else {
            _routeDistance = length;
            _speed = 0.0f;
        }
    }
    const RoutePoint on = Sample(*route, _routeDistance);
    const engine::Vector3 position = on.position + RightOf(on.direction) * _lateral;
    transform().SetPositionAndRotation(position, engine::Quat::LookRotation(on.direction));
    ProbeCheckpoint(position);
}

// The inverse rotation brings the offset into the box's own axes, so a turned box needs just three
// comparisons. The faces count as inside.
bool RouteTestDriver::InsideProbed(const engine::Vector3& position) const {
    const engine::Vector3 local = _probedInverseRotation * (position - _probedCentre);
    return std::fabs(local.x) <= _probedHalfSize.x && std::fabs(local.y) <= _probedHalfSize.y &&
           std::fabs(local.z) <= _probedHalfSize.z;
}

// Positions are tested once per moving step, so a box must be deeper than one step's travel to be
// noticed, about 0.78 m at 140 km/h and 0.02 s.
void RouteTestDriver::ProbeCheckpoint(const engine::Vector3& position) {
    if (!_competitor) {
        _competitor = gameObject().GetComponent<Competitor>();
    }
    Competitor* competitor = _competitor.get();
    if (competitor == nullptr) {
        return;
    }
    CheckpointNode* next = competitor->NextCheckpoint();
    if (next != _probed.get()) {
        // A new next checkpoint: being inside its box already is no entry.
        _probed = next;
        _insideProbed = false;
        if (next != nullptr) {
            const engine::Transform& frame = next->transform();
            const engine::Quaternion rotation = frame.rotation();
            _probedCentre = frame.position() + rotation * next->TriggerCenter();
            _probedInverseRotation = engine::Quat::Inverse(rotation);
            _probedHalfSize = next->TriggerSize() * 0.5f;
            // Records whether the rider starts inside; if so, it has to leave and come back before
            // a pass counts.
            _insideProbed = InsideProbed(position);
        }
        return;
    }
    if (next == nullptr) {
        return;
    }
    const bool inside = InsideProbed(position);
    const bool entered = inside && !_insideProbed;
    // Stored before the hit is reported, so staying in the box does not count again. If the hit
    // changes the next checkpoint, the following moving step picks that up.
    _insideProbed = inside;
    if (entered) {
        competitor->HitCheckpoint(*next);
    }
}

// Each stored reference goes through the remap, so a copied racer can use its own controller and
// competitor. A new reference member needs its line here too.
void RouteTestDriver::RemapReferences(const engine::ObjectRemap& remap) {
    _ai = remap.Remap(_ai);
    _competitor = remap.Remap(_competitor);
    _syncedRoute = remap.Remap(_syncedRoute);
    _probed = remap.Remap(_probed);
}

}  // namespace game_test
