/*
 * Turns a position and a direction into three line strokes and hands them to a replaceable
 * callback. The ForGizmo and ForDebug overloads differ only in the sink they use, and those
 * without a colour pass white. Both take the geometry from Lines and deliver it through Emit.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DrawArrow.h"

#include "engine/math/Quaternion.h"

namespace VOXA {
namespace {

// A function-local static is built on first use, so a sink can be set even during static
// initialisation elsewhere.
DrawArrow::LineSink& GizmoSink() {
    static DrawArrow::LineSink sink;
    return sink;
}
DrawArrow::LineSink& DebugSink() {
    static DrawArrow::LineSink sink;
    return sink;
}

void Emit(const DrawArrow::LineSink& sink, const std::array<DrawArrow::Line, 3>& lines,
          const engine::Color& color) {
    // Calling an empty std::function throws, so an unset sink is passed over.
    if (!sink) {
        return;
    }
    for (const DrawArrow::Line& line : lines) {
        sink(line, color);
    }
}

}  // namespace

std::array<DrawArrow::Line, 3> DrawArrow::Lines(const engine::Vector3& position,
                                                const engine::Vector3& direction, float headLength,
                                                float headAngle) {
    const engine::Vector3 tip = position + direction;
    // A direction shorter than about a millionth of a unit gives no usable facing. The head
    // strokes then shrink to points at the tip, and the caller still gets three lines.
    if (engine::Vec3::SqrMagnitude(direction) < 1e-12f) {
        return {Line{position, tip}, Line{tip, tip}, Line{tip, tip}};
    }
    // The head strokes are the facing turned by 180 plus and minus headAngle: at 20 degrees that
    // is 200 and 160, so both run back from the tip, 20 degrees off the shaft.
    const engine::Quaternion facing = engine::Quat::LookRotation(direction);
    const engine::Vector3 right =
        facing * engine::Quat::Euler(0.0f, 180.0f + headAngle, 0.0f) * engine::Vec3::Forward;
    const engine::Vector3 left =
        facing * engine::Quat::Euler(0.0f, 180.0f - headAngle, 0.0f) * engine::Vec3::Forward;
    return {Line{position, tip}, Line{tip, tip + right * headLength},
            Line{tip, tip + left * headLength}};
}

void DrawArrow::ForGizmo(const engine::Vector3& position, const engine::Vector3& direction,
                         float headLength, float headAngle) {
    ForGizmo(position, direction, engine::Color::white, headLength, headAngle);
}

void DrawArrow::ForGizmo(const engine::Vector3& position, const engine::Vector3& direction,
                         const engine::Color& color, float headLength, float headAngle) {
    Emit(GizmoSink(), Lines(position, direction, headLength, headAngle), color);
}

void DrawArrow::ForDebug(const engine::Vector3& position, const engine::Vector3& direction,
                         float headLength, float headAngle) {
    ForDebug(position, direction, engine::Color::white, headLength, headAngle);
}

void DrawArrow::ForDebug(const engine::Vector3& position, const engine::Vector3& direction,
                         const engine::Color& color, float headLength, float headAngle) {
    Emit(DebugSink(), Lines(position, direction, headLength, headAngle), color);
}

// Setting an empty sink switches the drawing off again.
void DrawArrow::SetGizmoSink(LineSink sink) {
    GizmoSink() = std::move(sink);
}

void DrawArrow::SetDebugSink(LineSink sink) {
    DebugSink() = std::move(sink);
}

}  // namespace VOXA
