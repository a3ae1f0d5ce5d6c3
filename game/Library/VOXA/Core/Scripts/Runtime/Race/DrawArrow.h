#pragma once
// Draws an arrow (a ray with a two-stroke head at its tip) in the editor overlay or the debug
// lines. Neither exists in a headless run: the strokes go to the line sink set by whoever draws
// them, and nowhere without one. Stateless apart from the sink.
#include <array>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace VOXA {

class DrawArrow {
public:
    struct Line {
        engine::Vector3 from{};
        engine::Vector3 to{};
    };
    using LineSink = std::function<void(const Line&, const engine::Color&)>;

    // The ray, then the head strokes to the right and to the left of the direction, each
    // headLength long at headAngle degrees.
    static std::array<Line, 3> Lines(const engine::Vector3& position,
                                     const engine::Vector3& direction, float headLength = 0.25f,
                                     float headAngle = 20.0f);

    static void ForGizmo(const engine::Vector3& position, const engine::Vector3& direction,
                         float headLength = 0.25f, float headAngle = 20.0f);
    static void ForGizmo(const engine::Vector3& position, const engine::Vector3& direction,
                         const engine::Color& color, float headLength = 0.25f,
                         float headAngle = 20.0f);
    static void ForDebug(const engine::Vector3& position, const engine::Vector3& direction,
                         float headLength = 0.25f, float headAngle = 20.0f);
    static void ForDebug(const engine::Vector3& position, const engine::Vector3& direction,
                         const engine::Color& color, float headLength = 0.25f,
                         float headAngle = 20.0f);

    static void SetGizmoSink(LineSink sink);
    static void SetDebugSink(LineSink sink);
};

}  // namespace VOXA
