#pragma once
// The touch area of the garage stage: a drag on its image (touch or mouse) orbits the active
// free-look camera through that camera's input provider; while nothing drags and no look input
// comes, the orbit turns slowly by itself. Sits on the control image's object and receives its
// pointer events; one per stage (the kit's scene singleton).
#include "engine/camera/CameraInputProvider.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

class FreelookCamController final : public VOXA::Singleton<FreelookCamController>,
                                    public engine::IPointerDownHandler,
                                    public engine::IDragHandler,
                                    public engine::IPointerUpHandler {
public:
    // Pointer travel in pixels within one frame that counts as a full look input.
    static constexpr float kDragPixelsForFullInput = 24.0f;

    float autoRotateSpeed = 2.0f;
    engine::Ref<engine::Image> imgCamControlArea;
    engine::Ref<engine::VirtualCamera> baseCamera;
    engine::Ref<engine::FreeLookCamera> freeLookCam;
    engine::Ref<engine::CameraInputProvider> inputProvider;
    bool isDragging = false;

    engine::Vector2 input() const { return _input; }

    void SetCamera(engine::VirtualCamera* camera);
    void ToggleInputProvider(bool on);
    void OnLook(engine::Vector2 value);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    // What the input provider feeds the orbit: the look input, else the drag's move since the
    // provider last read (a finger held still turns nothing).
    engine::Vector2 TakeLookValue();
    void TakeProvider(engine::FreeLookCamera& camera);

    engine::Vector2 _input{0.0f, 0.0f};
    engine::Vector2 _dragInput{0.0f, 0.0f};
};
