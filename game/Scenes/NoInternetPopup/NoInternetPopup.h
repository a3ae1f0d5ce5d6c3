#pragma once
// The blocking no-internet popup inside the top overlay (not a navigation scene): it freezes the
// game (time scale 0) and hides the MREC while it shows; its close button checks the connection
// again and, while it is still missing, brings the popup back after one second of real time.
// Opening while showing and closing while hidden do nothing. The overlay owns it for the run and
// installs it as the services' no-internet popup (InternetPopup).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Scripts/Manager/InternetPopup.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class NoInternetPopup final : public engine::Behaviour, public IInternetPopupView {
public:
    // Above every layer of the navigation, and above the overlay's own canvas (1000).
    static constexpr int kSortingOrder = 1001;
    static constexpr float kReopenSeconds = 1.0f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> container;

    void Init();
    void Open();
    // The close button; also the overlay's HideInternetPopup.
    void OnClose();
    bool IsShowing() const override { return isShowing; }
    // As the services' view of the popup.
    void Show() override { Open(); }
    void Hide() override { OnClose(); }

    void OnDestroy() override;

    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The popup's content (its own canvas, a panel with the message and the close button) built
    // under parent.
    static NoInternetPopup& Build(engine::GameObject& parent);

private:
    bool CanvasEnabled() const;
    engine::Routine ReopenAfterWait(bool askWatchdog);

    bool isShowing = false;
    // While a close checks the connection, the watchdog's own verdict must not reopen it at once.
    bool _closing = false;
    engine::Coroutine _reopen;
};
