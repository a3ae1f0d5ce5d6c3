#pragma once
// A camera-facing strip through given points (routes, debug lines, the racing line). Points
// are in world space unless useWorldSpace is off (then in the object's space). Width and
// colour run from the first point (start) to the last (end); loop joins the last to the first.
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
public:
    LineRenderer();
    LineRenderer(const LineRenderer& other);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);  // outside the count is ignored
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(const Gradient& gradient) { gradient_ = gradient; }
    void SetColors(const Color& start, const Color& end);

protected:
    Bounds ComputeWorldBounds() const override;
    const Mesh* PrepareGeometry(const RenderCameraInfo& camera, Matrix4x4& localToWorld) override;
    const char* defaultShaderName() const override { return "Unlit/Transparent"; }

private:
    Vector3 WorldPoint(std::size_t index) const;
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Gradient gradient_;
    Mesh strip_{"Line"};
};

}  // namespace engine
