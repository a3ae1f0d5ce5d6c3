#pragma once
// The kit's modal windows, one per scene (found, never made): shows a window from the UI
// settings' window templates and keeps at most one current window. Showing a window while
// another is current closes the other first, so no window is left on screen unknown to the
// manager. The menu-back input closes the current window (the screen manager ignores that
// press while a window is open).
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowProperties.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace VOXA {

class ModalWindowManager : public Singleton<ModalWindowManager> {
public:
    // Template `index` of the UI settings' list; without one only the engine-log warning.
    void Show(ModalWindowProperties& properties, int index);
    void Close();
    bool IsOpen() const { return _instance.get() != nullptr; }
    // A menu-back press of this frame closed a window: the screen manager, hearing the same
    // press after this manager, leaves the screens alone.
    bool ClosedByMenuBackThisFrame() const;
    ModalWindow* Current() const { return _instance.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnMenuBack();

    engine::Ref<ModalWindow> _instance;
    int _menuBackCloseFrame = -1;
};

}  // namespace VOXA
