#pragma once
// A kit screen (pre-race, race HUD, post-race, replay, pause): one canvas object with a canvas
// group that the UI manager shows one at a time, keyed by its id asset. A screen is open exactly
// while its group's alpha is above 0 and its object is active in the hierarchy; a closed screen
// stays active at alpha 0, taking no input. The screen registers itself with the manager
// whenever its object is enabled and leaves the registry when it is disabled or destroyed.
// Opening fades in over fadeDuration seconds of real time (so a paused game still fades) and
// sets the id's input mode; closing is at once and leaves the input mode alone. PreviousScreen
// is where Back goes; the manager sets it when a screen opens with history.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnEnableEventTrigger.h"

namespace VOXA {

struct UIScreenID;

class UIScreen : public engine::Behaviour {
public:
    std::shared_ptr<UIScreenID> screenID;
    // Selected when the screen opens, and again whenever it is re-enabled while open.
    engine::Ref<engine::Selectable> startSelectable;
    float fadeDuration = 0.0f;
    engine::UIEvent<> OnOpen;
    engine::UIEvent<> OnClose;
    engine::Ref<UIScreen> PreviousScreen;

    // Takes the canvas group and makes the screen transparent; adds the start control's
    // enable trigger.
    virtual void Initialize();
    virtual void Open();
    virtual void Close();
    // To PreviousScreen through the manager, without adding to the history; nothing without.
    virtual void Back();
    bool IsOpen() const;
    void SelectStartElement();
    const std::shared_ptr<UIScreenID>& ID() const { return screenID; }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<OnEnableEventTrigger> _seletableEventTrigger;
};

}  // namespace VOXA
