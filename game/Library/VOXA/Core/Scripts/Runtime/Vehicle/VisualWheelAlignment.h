#pragma once
// How the wheels of one axle sit to the eye: sideways offset of the colliders, mesh width scale,
// camber and toe in degrees.
namespace VOXA {

struct VisualWheelAlignment {
    float center = 0.0f;
    float width = 1.0f;
    float camberAngle = 0.0f;
    float toeAngle = 0.0f;
};

}  // namespace VOXA
