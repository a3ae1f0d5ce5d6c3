/*
 * Keeps a list of points and turns it into a ribbon mesh each time PrepareGeometry runs. Setters
 * only store values; nothing is built until then. WorldPoint is the one place where the two
 * coordinate spaces meet, so both the bounds and the ribbon work in world space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Ribbon.h"

namespace engine {

LineRenderer::LineRenderer() {
    SetShadowCastingMode(ShadowCastingMode::Off);
    strip_.MarkDynamic();
}

LineRenderer::LineRenderer(const LineRenderer& other)
    : Renderer(other),
      positions_(other.positions_),
      useWorldSpace_(other.useWorldSpace_),
      loop_(other.loop_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      gradient_(other.gradient_) {
    // strip_ is left out of the copy: it gets a fresh mesh of its own, which must be marked
    // dynamic again.
    strip_.MarkDynamic();
}

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3{0.0f});
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3{0.0f};
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<std::size_t>(index)] = position;
    }
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    gradient_.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace_ ? positions_[index] : transform().TransformPoint(positions_[index]);
}

Bounds LineRenderer::ComputeWorldBounds() const {
    if (positions_.empty()) {
        return Bounds(transform().position(), Vector3{0.0f});
    }
    Bounds box(WorldPoint(0), Vector3{0.0f});
    for (std::size_t i = 1; i < positions_.size(); ++i) {
        box.Encapsulate(WorldPoint(i));
    }
    box.Expand(std::max(startWidth_, endWidth_));
    return box;
}

const Mesh* LineRenderer::PrepareGeometry(const RenderCameraInfo& camera, Matrix4x4& localToWorld) {
    // Points are already in world space here, so the object's matrix must not be applied a second
    // time.
    localToWorld = Matrix4x4{1.0f};
    std::vector<RibbonPoint> ribbon;
    const std::size_t n = positions_.size();
    // A loop needs one extra sample that repeats point 0. Three points give count 4 and t = 0,
    // 1/3, 2/3, 1, with i % n wrapping 3 to 0. Without points the body never runs, so the modulo
    // cannot divide by zero.
    const std::size_t count = loop_ && n > 2 ? n + 1 : n;
    ribbon.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        ribbon.push_back(
            {WorldPoint(i % n), Mathf::Lerp(startWidth_, endWidth_, t), gradient_.Evaluate(t), t});
    }
    BuildRibbon(ribbon, camera.position, strip_);
    return &strip_;
}

}  // namespace engine
