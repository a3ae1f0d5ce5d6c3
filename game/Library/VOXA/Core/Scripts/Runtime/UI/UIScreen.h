#pragma once
// A kit screen (pre-race, race HUD, pause, results, replay): one object tree the UI manager
// shows and hides as a whole. Open shows the object and Close hides it, so a screen is open
// exactly while its object is active. previousScreen is where Back goes; the manager sets it
// when a screen is opened with history. The canvas group fades the whole screen; the developer
// console hides and shows it with ToggleAlpha without opening or closing anything. Screens with
// their own transitions override Open and Close.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace VOXA {

struct UIScreenID;

class UIScreen : public engine::Behaviour {
public:
    // The id the manager knows this screen by; none for a screen that was opened directly.
    std::shared_ptr<UIScreenID> screenID;
    // When left empty, the canvas group on the screen's own object.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UIScreen> previousScreen;

    virtual void Open();
    virtual void Close();
    bool IsOpen() const;
    // Opens the previous screen through the manager, without adding to the history, so that
    // going back again still reaches the screen before it. Nothing without a previous screen.
    void Back();
    // The alpha of the canvas group between 0 and 1: a hidden screen (alpha 0) shows fully,
    // anything else hides. Nothing without a canvas group.
    void ToggleAlpha();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
