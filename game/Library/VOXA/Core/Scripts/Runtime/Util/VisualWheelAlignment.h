#pragma once
// How a kit vehicle's visual wheel sits on its axle: lateral centre and width, camber and toe.
namespace VOXA {

struct VisualWheelAlignment {
    float center = 0.0f;
    float width = 1.0f;
    // Degrees.
    float camberAngle = 0.0f;
    float toeAngle = 0.0f;
};

}  // namespace VOXA
