#pragma once
// A button in a scrolling list: hovering or clicking selects it, selecting it scrolls the list to
// it (not with a mouse, whose pointer is already on it, nor on a phone) and raises onSelect, and
// a click plays the UI settings' click sound and raises onClick.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace VOXA {

class UISelectionHandler : public engine::Behaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerClickHandler,
                           public engine::ISelectHandler {
public:
    engine::UIEvent<> onSelect;
    engine::UIEvent<> onClick;

    void Start() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void HandleClick();
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void SelectButton();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::ScrollRect> _scroll;
};

}  // namespace VOXA
