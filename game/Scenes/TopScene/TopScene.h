#pragma once
// The persistent top overlay "TopScene", loaded once at boot as the navigation's menu and kept
// for the whole run, above every screen and popup: the short toasts any part raises (one line
// that rises and fades; equal texts waiting or on screen are not queued twice, the rest follow
// one another) and the blocking no-internet popup. One overlay at a time (Instance).
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
class NoInternetPopup;

class TopScene : public ZebController {
public:
    // Above every screen's canvas.
    static constexpr int kSortingOrder = 1000;
    static constexpr float kToastStartY = 235.0f;
    static constexpr float kToastRise = 50.0f;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr float kToastFadeDelay = 1.125f;
    static constexpr float kToastFadeSeconds = 0.375f;

    engine::Ref<engine::Text> lbNotify;
    engine::Ref<engine::CanvasGroup> objNotify;
    engine::Ref<NoInternetPopup> internetPopup;

    // The overlay once loaded, or none.
    static TopScene* Instance();

    // Queues a toast.
    void Notify(const std::string& text);
    void ShowInternetPopup();
    void HideInternetPopup();
    bool IsInternetPopupEnable() const;

    // The texts waiting, the one on screen first.
    const std::deque<std::string>& Queue() const { return qNotify; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The overlay's scene: its root "TopScene" with the controller, the toast and the popup.
    static void BuildScene();
    // Registers BuildScene under "TopScene" (the stand-ins then keep it).
    static void RegisterScene();

private:
    engine::Routine ShowToast(std::string text);
    void Begin();

    std::deque<std::string> qNotify;
};
