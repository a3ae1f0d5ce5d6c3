#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ArrowPointer.h"

#include "engine/core/Instantiate.h"

namespace VOXA {

void ArrowPointer::Update() {
    PointAtTarget();
}

void ArrowPointer::PointAtTarget() {
    if (!arrow || !target) {
        return;
    }
    engine::Vector3 aim = target->position();
    if (ignoreYAxis) {
        aim.y = arrow->position().y;
    }
    arrow->LookAt(aim);
}

void ArrowPointer::RemapReferences(const engine::ObjectRemap& remap) {
    arrow = remap.Remap(arrow);
    target = remap.Remap(target);
}

}  // namespace VOXA
