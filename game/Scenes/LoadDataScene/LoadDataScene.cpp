/*
 * Runs two things side by side, a timed progress bar and the real data load, and joins them before
 * leaving the screen. Start subscribes to the notifications, starts the FakeLoading routine and
 * keeps the LoadSequence task in _dataLoad. Either the bar's end or a notification reaches
 * OnCompleted, which lets only the first one through and starts MoveOnWhenLoaded. That routine
 * waits for the task, brings the survey count up to date and picks the next scene. BuildScene
 * creates the objects and hands the controller its slider and background.
 */
#include "game/Scenes/LoadDataScene/LoadDataScene.h"

#include <cstdio>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/Scenes/TopScene/MenuLayout.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

DataManager& TheDataManager() {
    if (DataManager* data = DataManager::Instance()) {
        return *data;
    }
    // The holder must survive scene changes, since later screens use the same manager through
    // Instance.
    engine::GameObject& holder = engine::GameObject::Create("DataManager");
    engine::DontDestroyOnLoad(holder);
    return holder.AddComponent<DataManager>();
}

}  // namespace

void LoadDataScene::Subscribe() {
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Add(NT::OnAOAOpened,
            NotificationCenter::UpdateDelegator::Of(*this, &LoadDataScene::StopLoading));
    bus.Add(NT::InitCompleted,
            NotificationCenter::UpdateDelegator::Of(*this, &LoadDataScene::OnCompleted));
    _subscribed = true;
}

void LoadDataScene::Unsubscribe() {
    // OnDestroy may come without a Start before it, and then there is nothing to remove.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    NotificationCenter& bus = NotificationCenter::Instance();
    bus.Remove(NT::OnAOAOpened,
               NotificationCenter::UpdateDelegator::Of(*this, &LoadDataScene::StopLoading));
    bus.Remove(NT::InitCompleted,
               NotificationCenter::UpdateDelegator::Of(*this, &LoadDataScene::OnCompleted));
}

void LoadDataScene::Start() {
    ZebController::Start();
    Subscribe();
    _duration = kDuration;
    if (engine::Image* background = bg.get()) {
        // Looks the manager up without creating it: when none exists yet, LoadSequence makes it
        // below and the background keeps the colour from BuildScene.
        if (const DataManager* data = DataManager::Instance()) {
            if (const auto sprite = data->GetBgLoading(); !sprite.empty()) {
                background->SetSprite(sprite);
            }
        }
    }
    _fakeLoading = StartCoroutine(FakeLoading());
    _dataLoad = LoadSequence();
}

void LoadDataScene::OnDestroy() {
    Unsubscribe();
    StopAllCoroutines();
}

// Static and free of any screen member, so it can resume after a wait even if the screen has been
// destroyed.
engine::Task<> LoadDataScene::LoadSequence() {
    try {
        DataManager& data = TheDataManager();
        if (!data.isLoaded()) {
            co_await data.LoadData();
        }
        if (DataPersistenceManager* persistence = DataPersistenceManager::TryGetInstance()) {
            persistence->Initialize();
        }
        UserInfo::Instance().IsDataLoading = true;
        Analytics::AnalyticManager::Instance().InitReceiver();
        // A missing key reads as 0 and counts as the first run. The flag is written after the
        // metric, so an exception from the metric leaves it unset and the next start tries again.
        if (engine::PlayerPrefs::GetInt(kFirstTimeKey, 0) == 0) {
            Analytics::AnalyticManager::Instance().FirstTimeLoadingScene();
            engine::PlayerPrefs::SetInt(kFirstTimeKey, 1);
        }
    } catch (const std::exception& failure) {
        // The exception stops here and the remaining steps are skipped, but the task still
        // completes, which is what lets MoveOnWhenLoaded continue.
        engine::Log::Error(std::string("LoadDataScene: ") + failure.what());
    }
}

engine::Routine LoadDataScene::FakeLoading() {
    while (_elapsedTime < _duration) {
        co_await engine::NextFrame{};
        // Time is added after the frame wait, so the frame that starts the routine adds nothing.
        // At 2.5 of 10 seconds the bar stands at 0.25.
        _elapsedTime += engine::Time::deltaTime();
        if (engine::Slider* bar = slider.get()) {
            bar->SetValue(_elapsedTime / _duration);
        }
    }
    OnCompleted();
}

void LoadDataScene::StopLoading() {
    StopCoroutine(_fakeLoading);
    _fakeLoading = {};
}

void LoadDataScene::OnCompleted() {
    if (_isCompleted) {
        return;
    }
    _isCompleted = true;
    // FakeLoading itself may be the caller, but this call is its last statement, so stopping it
    // cuts off no work.
    StopCoroutine(_fakeLoading);
    _fakeLoading = {};
    StartCoroutine(MoveOnWhenLoaded());
}

engine::Routine LoadDataScene::MoveOnWhenLoaded() {
    // The next screen reads the data and the profile: a short bar (an early "InitCompleted")
    // waits for them instead of opening a screen on nothing.
    const engine::Task<> load = _dataLoad;
    // An invalid task counts as finished, so the wait can't hang on a load that was never started.
    // The lambda holds its own copy of the task.
    co_await engine::WaitUntil{[load] { return !load.IsValid() || load.IsCompleted(); }};
    engine::Time::SetTimeScale(1.0f);
    // Must come before the count is tested: two surveys counted yesterday would otherwise send
    // today's first visit to the home scene. After the reset, counts 0 and 1 allow the survey and
    // 2 does not.
    CheckSurveyData();
    const bool survey = QuenloSDK::QN_Data::AdsSurveyEnable() &&
                        UserInfo::Instance().surveyData.SurveyCount < kSurveysPerDay;
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Screen(survey ? ScenePath::SurveyScene : ScenePath::HomeScene);
    }
}

std::string LoadDataScene::UtcDay(const DateTime& time) {
    // Zero padding gives each day one spelling, so CheckSurveyData can compare days as strings.
    // Ten characters and the terminator fit the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.Year(), time.Month(), time.Day());
    return text;
}

void LoadDataScene::CheckSurveyData() {
    if (!QuenloSDK::QN_Data::AdsSurveyEnable()) {
        return;
    }
    SurveyData& survey = UserInfo::Instance().surveyData;
    const std::string today = UtcDay(TimeUtils::CurrentUtcTime());
    // Any difference counts as a new day, including a clock set back or a day never stored.
    if (survey.LastSurveyDayAsString != today) {
        survey.LastSurveyDayAsString = today;
        survey.SurveyCount = 0;
    }
}

void LoadDataScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    slider = remap.Remap(slider);
    bg = remap.Remap(bg);
}

void LoadDataScene::BuildScene() {
    engine::GameObject& root = engine::GameObject::Create(ScenePath::LoadDataScene);
    root.AddComponent<ZebRoot>();
    engine::GameObject& canvas = MenuLayout::MakeCanvas(root, "Canvas", 0).gameObject();
    engine::Image& background =
        MenuLayout::MakePanel(canvas, "Background", {}, engine::Color{0.07f, 0.1f, 0.16f, 1.0f});
    MenuLayout::MakeLabel(canvas, "Title", {{0.1f, 0.5f}, {0.9f, 0.75f}}, "BIKE RACE", 96)
        .SetFontStyle(engine::FontStyle::Bold);
    MenuLayout::MakeLabel(canvas, "Loading", {{0.1f, 0.2f}, {0.9f, 0.27f}}, "LOADING...", 26);
    // The bar: a dark track and its fill, which the slider stretches.
    engine::RectTransform& track =
        MenuLayout::MakeRect(canvas, "Slider", {{0.2f, 0.12f}, {0.8f, 0.17f}});
    track.gameObject().AddComponent<engine::Image>().SetColor(
        engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    engine::RectTransform& area = MenuLayout::MakeRect(track.gameObject(), "Fill Area", {});
    engine::RectTransform& fill = MenuLayout::MakeRect(area.gameObject(), "Fill", {});
    fill.gameObject().AddComponent<engine::Image>().SetColor(
        engine::Color{1.0f, 0.78f, 0.2f, 1.0f});
    auto& bar = track.gameObject().AddComponent<engine::Slider>();
    bar.SetInteractable(false);
    bar.SetFillRect(&fill);
    bar.SetMinValue(0.0f);
    bar.SetMaxValue(1.0f);
    bar.SetValueWithoutNotify(0.0f);
    engine::GameObject& controllerObject = engine::GameObject::Create("LoadDataScene");
    controllerObject.transform().SetParent(&root.transform(), false);
    auto& screen = controllerObject.AddComponent<LoadDataScene>();
    // The controller checks both references before use; without a slider the timing still runs and
    // still ends the screen.
    screen.slider = bar;
    screen.bg = background;
}

void LoadDataScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::LoadDataScene,
                                        [](engine::Scene&) { BuildScene(); });
}
