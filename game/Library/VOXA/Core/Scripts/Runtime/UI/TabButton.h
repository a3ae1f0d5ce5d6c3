#pragma once
// One button of a kit tab strip: it shows its page and takes the selected colour while it is
// the strip's selected tab; a hovered, unselected button shows the hover colour. It registers
// with its controller whenever it is enabled and leaves it (deselected) when disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Tab.h"

namespace VOXA {

class TabController;

class TabButton : public engine::Behaviour,
                  public engine::ISelectHandler,
                  public engine::ISubmitHandler,
                  public engine::IPointerClickHandler,
                  public engine::IPointerExitHandler {
public:
    engine::Ref<Tab> tab;
    engine::Ref<engine::Graphic> targetGraphic;
    engine::Color selectedColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color deselectedColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color hoverColor{1.0f, 0.0f, 0.0f, 0.5f};

    // Once per button: binds its click to the controller and shows the page's object.
    void Setup(TabController& controller);
    void ToggleActive(bool active);
    bool IsActive() const { return _active; }
    // The tab-change input and the event system's submit select this tab.
    void Submit();

    void OnSelect(engine::BaseEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void SetGraphicColor(const engine::Color& color);
    static void PlayHoverSound();

    engine::Ref<TabController> _controller;
    bool _active = false;
    bool _init = false;
};

}  // namespace VOXA
