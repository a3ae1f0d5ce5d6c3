#pragma once
// Poses a kit wheel's mesh: the parent is placed at the wheel and steered, the child spun,
// cambered, toed and widened. Values are written only when they change.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace VOXA {

class WheelVisual : public engine::Component {
public:
    void SetCamber(float camber);
    void SetToe(float toe);
    void SetWidth(float width);
    float LastWidth() const { return _lastWidth; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::Transform> wheelParent;
    engine::Ref<engine::Transform> wheelChild;

private:
    void ApplyRotation();

    float _lastCamberValue = 0.0f;
    float _lastToeValue = 0.0f;
    float _lastWidth = 1.0f;
};

}  // namespace VOXA
