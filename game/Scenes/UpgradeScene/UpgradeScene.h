#pragma once
// "UpgradeScene": the current bike's four stats, each upgraded from level 0 to 5 for cash, a
// tab per stat turning the garage stage's camera to the part it concerns. Its next button
// leads to the mode selection, gated by the power the player's campaign level recommends. It
// also hosts the first-run tutorial's upgrade lesson (step 4) and next-button lesson (step 5).
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Toggle.h"
#include "game/Data/Model/UpgradeBikeType.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/NotificationData.h"
#include "game/Scripts/User/TutorialData.h"

class UpgradeScene : public ZebController {
public:
    engine::Ref<UpBarParent> upbarParent;
    engine::Ref<engine::GameObject> recomendObject;
    // The four tab toggles in stat order, for the lesson's choose steps.
    std::array<engine::Ref<engine::Toggle>, 4> tabToggles;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool isFocus) override;
    void OnAnimEnded() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Tab handlers, bound to the toggles: nothing when switched off.
    void OnUpgradeSpeed(bool on);
    void OnUpgradeAcceleration(bool on);
    void OnUpgradeHandling(bool on);
    void OnUpgradeBrake(bool on);
    // The next button: the power gate, then the mode selection.
    void OnModeSelection();
    void CheckTutorialPanel(int subStep);
    void OnTutorialComplete(const NotificationData& data);

    static void RegisterScene();

private:
    void OnUpgradeType(bool on, UpgradeBikeType type, const char* name);
    engine::Routine DelayShowTutorial();
    void OpenTutorial(int step, bool withData);

    // The profile's tutorial record the screen is running, by step (0: none).
    int tutorialStep_ = 0;
};
