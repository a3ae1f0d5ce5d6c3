#pragma once
// An on-screen stick: a drag moves the icon up to MaxRadius from the centre; the input is each
// axis beyond DeadZone, scaled so that the full radius gives (MaxRadius - DeadZone) /
// (MaxRadius + DeadZone). Releasing centres it; disabling clears the input.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Mek {

class MobileStickUI : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    engine::Ref<engine::Image> StickIcon;
    float MaxRadius = 200.0f;
    float DeadZone = 30.0f;
    engine::Vector2 StickPos{0.0f};

    engine::Vector2 InputValue() const { return inputValue_; }
    bool IsPressed() const { return isPressed_; }

    void Start() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The stick moved by `delta` canvas units, as a drag event reports it.
    void Move(const engine::Vector2& delta);

private:
    engine::Vector2 inputValue_{0.0f};
    bool isPressed_ = false;
    engine::Ref<engine::RectTransform> StickImageRectTR;
};

}  // namespace Mek
