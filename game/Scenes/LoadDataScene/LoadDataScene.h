#pragma once
// The loading screen "LoadDataScene", the first main screen: it loads the static data and then
// the player profile (the persistence manager), registers the analytics receiver and sends the
// first-run metric once per install, while a bar runs for ten seconds of game time. It moves on
// to "SurveyScene" (remote survey switch on, fewer than two surveys today) or "HomeScene" at the
// first "InitCompleted" or at the bar's end, but never before the data load has finished, so the
// next screen always finds the data and the profile. "OnAOAOpened" (an app-open ad shows) stops
// the bar, leaving "InitCompleted" to move on.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Scripts/Common/DateTime.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class LoadDataScene final : public ZebController {
public:
    static constexpr float kDuration = 10.0f;
    static constexpr int kSurveysPerDay = 2;
    static constexpr const char* kFirstTimeKey = "FirstTimeLoadingScene";

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> bg;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Stops the bar where it stands ("OnAOAOpened").
    void StopLoading();
    // Moves on once ("InitCompleted" or the bar's end), when the data load has finished.
    void OnCompleted();
    // The survey's day: a new UTC day resets the day's count (only while the survey is on).
    static void CheckSurveyData();
    // A UTC day as the survey keeps it: "yyyy-MM-dd".
    static std::string UtcDay(const DateTime& time);

    float elapsedTime() const { return _elapsedTime; }
    float duration() const { return _duration; }
    bool isCompleted() const { return _isCompleted; }
    bool dataLoaded() const { return _dataLoad.IsValid() && _dataLoad.IsCompleted(); }
    bool barRunning() const { return _fakeLoading.isRunning(); }

    // The screen's scene: the background, the title and the bar.
    static void BuildScene();
    // Registers BuildScene under "LoadDataScene".
    static void RegisterScene();

private:
    engine::Routine FakeLoading();
    engine::Routine MoveOnWhenLoaded();
    // The data, the profile and the analytics receiver, in that order; a failure ends it.
    static engine::Task<> LoadSequence();
    void Subscribe();
    void Unsubscribe();

    engine::Coroutine _fakeLoading;
    float _elapsedTime = 0.0f;
    float _duration = 0.0f;
    bool _isCompleted = false;
    bool _subscribed = false;
    engine::Task<> _dataLoad;
};
