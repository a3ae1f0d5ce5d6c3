#pragma once
// A light on its object: directional (the sun: shines along the transform's forward, may cast
// the frame's one shadow map) or point (a lamp with a range). Spot lights are drawn as point
// lights. The number of point lights drawn per camera follows
// QualitySettings::pixelLightCount (at most 4), nearest to the camera first.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Component {
public:
    Light() = default;
    explicit Light(LightType type) : type_(type) {}
    Light(const Light& other);

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range < 0.0f ? 0.0f : range; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    // 0 (no darkening) to 1.
    float shadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength);
    float shadowBias() const { return shadowBias_; }
    void SetShadowBias(float bias) { shadowBias_ = bias; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    LightType type_ = LightType::Point;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
    float shadowBias_ = 0.05f;
    int cullingMask_ = -1;
    int registrySlot_ = -1;
};

}  // namespace engine
