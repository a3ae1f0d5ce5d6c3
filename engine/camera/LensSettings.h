#pragma once
// What a camera sees through: vertical field of view (degrees), clip planes, orthographic size
// (half the view's height in world units) and dutch (a roll about the view axis, degrees).
// Plain data; blends interpolate every number and switch the projection halfway.
namespace engine {

struct LensSettings {
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float orthographicSize = 5.0f;
    bool orthographic = false;
    float dutch = 0.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);

    friend bool operator==(const LensSettings&, const LensSettings&) = default;
};

}  // namespace engine
