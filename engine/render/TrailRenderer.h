#pragma once
// A fading strip left behind a moving object (tail lights, speed lines): every LateUpdate the
// object's position joins the trail when it moved at least minVertexDistance; points older
// than `time` seconds (scaled time) fall off the end. Width and colour run from the head
// (start, newest) to the tail (end, oldest).
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds < 0.0f ? 0.0f : seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    const Gradient& colorGradient() const { return gradient_; }
    void SetColorGradient(const Gradient& gradient) { gradient_ = gradient; }
    // Shortcut for a two-key gradient.
    void SetColors(const Color& start, const Color& end);
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    // Drops every point (after a teleport, so no strip is drawn across the jump).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;
    void AddPosition(const Vector3& position);

    void LateUpdate() override;
    void OnEnable() override;

protected:
    Bounds ComputeWorldBounds() const override;
    const Mesh* PrepareGeometry(const RenderCameraInfo& camera, Matrix4x4& localToWorld) override;
    const char* defaultShaderName() const override { return "Unlit/Transparent"; }

private:
    struct Point {
        Vector3 position;
        float born;
    };
    void DropOld(float now);

    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    float startWidth_ = 1.0f;
    float endWidth_ = 0.0f;
    Gradient gradient_;
    bool emitting_ = true;
    std::vector<Point> points_;  // oldest first
    Mesh strip_{"Trail"};
};

}  // namespace engine
