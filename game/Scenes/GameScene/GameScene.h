#pragma once
// The race host screen "GameScene": loads the selected level's template behind its loading bar,
// hands the session and the track to the race core and starts the countdown; the result and
// pause popups come back to it to leave the race. One open at a time (Instance). Its scene holds
// the race scene's managers, the kit's race screens with the race-finish hook, the player's
// input and the countdown sequence, so a race lives and ends with it.
#include <any>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Data/Model/Level.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

namespace VOXA {
class Competitor;
}

class GameScene : public ZebController {
public:
    static constexpr const char* kSceneName = "GameScene";
    // The bar's fraction past which the level is loaded.
    static constexpr float kLoadAt = 0.9f;

    // The race screen that woke last and is still there, or none.
    static GameScene* Instance();

    engine::Ref<engine::Image> bg;
    // The bar (0 to 1); its parent object is the loading panel.
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> speedLine;
    // The countdown sequence's object: shown, it plays the countdown when the race enters its
    // pre-race state.
    engine::Ref<engine::GameObject> gameCountdown;

    void Awake() override;
    void OnDestroy() override;
    void OnSet(const std::any& data) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // A race on the current level: the bar with the level's load and the countdown at its end.
    // Refused (logged) without a level.
    void StartRace();
    void StartSelectedLevel(const Data::Model::Level& level);
    // Shows the loading panel and runs one bar: onLoad once the bar is past kLoadAt (may be
    // empty), onCompleted at its end (may be empty); startRace starts the countdown once the
    // bar is done. Bars never overlap: a request while one runs is refused (logged), so a way
    // back asked for twice runs once.
    void ShowLoading(std::function<void()> onLoad, std::function<void()> onCompleted,
                     bool startRace);
    void ActiveSpeedLine(bool isShow);
    // The load step of a race start: the level's template in the world and the race set up.
    void LoadMap();

    const std::optional<Data::Model::Level>& CurrentLevel() const { return _curLevel; }
    engine::GameObject* CurrentLevelObject() const { return _currentLevelGO.get(); }
    bool IsLoading() const { return _bar.isRunning(); }

    // What the program adds to a race for the screen (cameras, HUD, the bikes' looks), called on
    // every load once the level is in the world and before the race is set up; none headless.
    using RaceDressing = std::function<void(GameScene& screen, engine::GameObject& level)>;
    static void SetRaceDressing(RaceDressing dressing);
    // Whether the AI rider takes the player's bike as the race starts (a race nobody rides:
    // the headless program and the tests). Off by default: the player rides.
    static void SetAIRidesPlayer(bool aiRides);
    static bool AIRidesPlayer();

    // The scene: the loading panel, the speed lines, the countdown, the race managers.
    static void BuildScene();
    static void RegisterScene();

private:
    engine::Routine BarRoutine(std::function<void()> onLoad, std::function<void()> onCompleted,
                               bool startRace);
    engine::Routine RestoreSound();
    void OnCompetitorStarted(VOXA::Competitor& competitor);

    float _elapsedTime = 0.0f;
    float _duration = 4.0f;
    std::optional<Data::Model::Level> _curLevel;
    engine::Ref<engine::GameObject> _currentLevelGO;
    engine::Coroutine _bar;
    bool _listening = false;
};
