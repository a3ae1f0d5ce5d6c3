/*
 * Records where an object has been as timed world positions and turns them into a strip mesh on
 * demand. LateUpdate ages out old points and adds new ones; PrepareGeometry gives the survivors a
 * width and colour by age and passes them to BuildRibbon. Points stay in order of birth, which
 * DropOld relies on to cut them from the front.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Ribbon.h"

namespace engine {

TrailRenderer::TrailRenderer() {
    SetShadowCastingMode(ShadowCastingMode::Off);
    strip_.MarkDynamic();
}

// Takes the settings but not the points, so a copy starts without a trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time_(other.time_),
      minVertexDistance_(other.minVertexDistance_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      gradient_(other.gradient_),
      emitting_(other.emitting_) {
    strip_.MarkDynamic();
}

void TrailRenderer::SetColors(const Color& start, const Color& end) {
    gradient_.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3{0.0f};
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::AddPosition(const Vector3& position) {
    points_.push_back({position, Time::time()});
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    points_.clear();
}

void TrailRenderer::DropOld(float now) {
    const auto firstAlive = std::find_if(points_.begin(), points_.end(),
                                         [&](const Point& p) { return now - p.born <= time_; });
    points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    DropOld(now);
    // Only new points stop here; DropOld has already run, so the existing strip goes on fading.
    if (!emitting_) {
        return;
    }
    const Vector3 here = transform().position();
    if (points_.empty() || Vec3::SqrMagnitude(here - points_.back().position) >=
                               minVertexDistance_ * minVertexDistance_) {
        points_.push_back({here, now});
    }
}

Bounds TrailRenderer::ComputeWorldBounds() const {
    const Vector3 head = transform().position();
    Bounds box(head, Vector3{0.0f});
    for (const Point& p : points_) {
        box.Encapsulate(p.position);
    }
    box.Expand(std::max(startWidth_, endWidth_));
    return box;
}

const Mesh* TrailRenderer::PrepareGeometry(const RenderCameraInfo& camera,
                                           Matrix4x4& localToWorld) {
    // The points are already in world space, so the mesh needs no transform.
    localToWorld = Matrix4x4{1.0f};
    const float now = Time::time();
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points_.size() + 1);
    // Tail first; the head follows the object between recorded points.
    for (const Point& p : points_) {
        // With time_ 5, a point born 2 seconds ago has age 0.4, and widths 1 and 0 give 0.6. A
        // zero time_ would divide by zero, so age is 1.
        const float age = time_ > 0.0f ? Mathf::Clamp01((now - p.born) / time_) : 1.0f;
        ribbon.push_back(
            {p.position, Mathf::Lerp(startWidth_, endWidth_, age), gradient_.Evaluate(age), age});
    }
    const Vector3 head = transform().position();
    // The live head is left out within 0.0001 units of the last point, where it would add a
    // segment of almost no length.
    if (emitting_ &&
        (points_.empty() || Vec3::SqrMagnitude(head - points_.back().position) > 1e-8f)) {
        ribbon.push_back({head, startWidth_, gradient_.Evaluate(0.0f), 0.0f});
    }
    BuildRibbon(ribbon, camera.position, strip_);
    return &strip_;
}

}  // namespace engine
