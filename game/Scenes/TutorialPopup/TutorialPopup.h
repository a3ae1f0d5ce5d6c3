#pragma once
// The first-run tutorial's popup "TutorialPopup": the overlay of one step over the screen or
// the race where the step applies. Screens, the race core and the bike open it with a
// TutorialPopupData naming the step; it shows that step (or the sub-step the profile has
// reached), freezes the game for the steps that teach riding, and on a tap (not earlier than a
// second after it appeared) marks the step or sub-step done in the profile, closes and posts
// "OnTutorialComplete" so that the screen behind carries on with the action the step showed.
#include <any>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scenes/TutorialPopup/TutorialPrefab.h"
#include "game/Scripts/Common/UIButton.h"
#include "game/Scripts/User/TutorialData.h"

class TutorialPopup : public ZebController {
public:
    static constexpr const char* kSceneName = "TutorialPopup";
    // Every opener dims what lies behind by this much.
    static constexpr float kShieldAlpha = 0.35f;
    // Real seconds after the popup appears before a tap counts.
    static constexpr float kTapGuardSeconds = 1.0f;
    // Real seconds before a shown overlay fades in, and the fade's length.
    static constexpr float kFadeDelaySeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;

    // One entry per step value: entry i belongs to step i.
    std::vector<TutorialPrefab> tutorials;
    // The brake step's hint for touch controls, and the one for tilt controls.
    engine::Ref<engine::GameObject> brakeArrow;
    engine::Ref<engine::GameObject> brakeTilt;
    // The whole screen: a tap anywhere goes on.
    engine::Ref<UIButton> tapArea;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSet(const std::any& data) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // The overlay's tap.
    void OnClose();
    void ShowTutorial(const TutorialData& record);
    void CompleteTutorial();

    // The profile's record of the step shown, none before the first step arrives.
    TutorialData* CurrentTutorialData() const;
    const std::optional<TutorialPopupData>& data() const { return _data; }
    float interval() const { return _interval; }

    // The frozen steps: the ones that teach riding over a running race.
    static bool FreezesGame(int step);

    static void BuildScene();
    // The popup's scene, and the brake lesson's trigger that the race screen places.
    static void RegisterScene();

private:
    void OnAdsBreakEnded();
    void OnInternetBack();

    float _interval = 0.0f;
    // The step whose profile record is shown. The record itself is looked up each time: the
    // profile's records move when new ones are added or a save is loaded.
    std::optional<int> currentTutorialData;
    std::optional<TutorialPopupData> _data;
    // This opening shows a step: a tap completes it. An opening without data shows the step
    // before it again while that one is unfinished (a lesson reopened for its next sub-step);
    // otherwise it shows nothing and a tap only closes it, so no finished step is done twice.
    bool _hasStep = false;
    // The time scale was set to 0 by this popup and not yet given back.
    bool _froze = false;
};
