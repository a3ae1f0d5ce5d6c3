#include "game/Art/ScriptedRider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Art/BikeModel.h"
#include "game/Art/BikeRig.h"

namespace game {
namespace {

namespace Mathf = engine::Mathf;
constexpr float kGravity = 9.81f;
// How far from the edge a rider keeps its wheels.
constexpr float kEdgeMargin = 1.3f;
// A rider this close ahead (and this close across) is in the way.
constexpr float kGapAhead = 7.0f;
constexpr float kGapAcross = 1.1f;

}  // namespace

void ScriptedRider::Configure(std::shared_ptr<const CentreLine> line, float startDistance,
                              const Settings& settings) {
    line_ = std::move(line);
    settings_ = settings;
    distance_ = line_ ? Mathf::Repeat(startDistance, line_->length()) : 0.0f;
    startDistance_ = startDistance;
    travelled_ = 0.0f;
    lateral_ = settings.lateral;
    speed_ = 0.0f;
    // A fixed phase into the noise per rider, from its seed.
    wander_ = static_cast<float>(settings.seed % 997) * 7.31f;
    started_ = false;
    Place();
}

void ScriptedRider::Start() {
    rig_ = GetComponent<BikeRig>();
    Place();
}

int ScriptedRider::lap() const {
    return line_ && line_->length() > 0.0f
               ? static_cast<int>(std::floor(travelled_ / line_->length()))
               : 0;
}

float ScriptedRider::TargetLateral(const CentreLineSample& here) const {
    const float half = here.width * 0.5f - kEdgeMargin;
    // Outside before a bend, inside at its apex: a rough racing line.
    const CentreLineSample ahead = line_->SampleAt(distance_ + 25.0f + speed_ * 0.6f);
    const float bendNow = Mathf::Clamp(here.curvature * 60.0f, -1.0f, 1.0f);
    const float bendAhead = Mathf::Clamp(ahead.curvature * 60.0f, -1.0f, 1.0f);
    float target = std::abs(bendNow) > 0.35f ? bendNow * half : -bendAhead * half * 0.8f;
    // Each rider wanders a little on its own.
    target += (Mathf::PerlinNoise(wander_, travelled_ * 0.004f) - 0.5f) * 3.0f;
    return Mathf::Clamp(target, -half, half);
}

void ScriptedRider::Update() {
    if (!line_ || line_->length() <= 0.0f) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) {
        return;
    }
    if (!started_) {
        started_ = engine::Time::time() >= settings_.startTime;
        if (!started_) {
            Place();
            return;
        }
    }
    const CentreLineSample here = line_->SampleAt(distance_);
    // The speed the next stretch allows, reached by braking in time.
    const float look = 20.0f + speed_ * speed_ / (2.0f * settings_.braking);
    const float curvature = std::max(line_->MaxCurvatureAhead(distance_, look), 1e-4f);
    float target = std::min(settings_.topSpeed, std::sqrt(settings_.grip / curvature));
    float targetLateral = TargetLateral(here);

    // Keep off whoever is just ahead: move across, and hold their speed until clear.
    const float length = line_->length();
    for (ScriptedRider* other : engine::FindObjectsOfType<ScriptedRider>()) {
        if (other == this || other->line_ != line_ || !other->started_) {
            continue;
        }
        const float gap = Mathf::Repeat(other->distance_ - distance_, length);
        const float across = other->lateral_ - lateral_;
        if (gap > 0.0f && gap < kGapAhead && std::abs(across) < kGapAcross * 1.6f) {
            const float half = here.width * 0.5f - kEdgeMargin;
            const float side = (other->lateral_ > 0.0f) ? -1.0f : 1.0f;
            targetLateral = Mathf::Clamp(other->lateral_ + side * kGapAcross * 1.8f, -half, half);
            if (std::abs(across) < kGapAcross) {
                target = std::min(target, other->speed_ * (gap < kGapAhead * 0.5f ? 0.97f : 1.0f));
            }
        }
    }

    const float rate = target > speed_ ? settings_.acceleration : settings_.braking;
    speed_ = Mathf::MoveTowards(speed_, target, rate * dt);
    lateral_ = Mathf::MoveTowards(lateral_, targetLateral, 2.2f * dt);
    const float step = speed_ * dt;
    distance_ = Mathf::Repeat(distance_ + step, length);
    travelled_ += step;

    const CentreLineSample now = line_->SampleAt(distance_);
    const float wantedLean = Mathf::Clamp(
        std::atan(speed_ * speed_ * now.curvature / kGravity) * Mathf::Rad2Deg, -55.0f, 55.0f);
    lean_ = Mathf::MoveTowards(lean_, wantedLean, 70.0f * dt);
    if (BikeRig* rig = rig_.get()) {
        rig->Roll(step);
        rig->SetSteer(std::atan(BikeDimensions::wheelbase * now.curvature) * Mathf::Rad2Deg);
        rig->SetLean(lean_);
        rig->SetTuck(speed_ / settings_.topSpeed);
    }
    Place();
}

void ScriptedRider::Place() {
    if (!line_) {
        return;
    }
    const CentreLineSample s = line_->SampleAt(distance_);
    engine::Transform& t = transform();
    t.SetPosition(s.position + s.right * lateral_);
    // Positive lean tips the bike to the right: a negative turn about its forward axis.
    t.SetRotation(engine::Quat::LookRotation(s.forward, s.up) *
                  engine::Quat::Euler(0.0f, 0.0f, -lean_));
}

}  // namespace game
