/*
 * Runs the race screen: it takes a level, shows a loading bar, builds the track behind it and then
 * starts the countdown. OnSet or StartSelectedLevel stores the level, StartRace hands LoadMap to
 * ShowLoading, and BarRoutine calls it once part way along the bar. LoadMap replaces the previous
 * level and initializes the race, which must be done before the bar ends, as that is when the
 * countdown is requested. The current screen, the dressing callback and the AI switch are static
 * state shared by all instances.
 */
#include "game/Scenes/GameScene/GameScene.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/RaceStage.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceUIScreenManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/LevelBuilder/LevelData.h"
#include "game/Scenes/LevelBuilder/LevelMaker.h"
#include "game/Scenes/TopScene/TopScene.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/User/UserInfo.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Compared with the level's LevelIndex in LoadMap to choose the one level that gets the brake
// lesson.
constexpr int kBrakeLessonLevelIndex = 1;
constexpr const char* kTutorialCollider = "prefab/TutorialCollider";
// Background loading priorities: the level's load takes the frame, then the game has it back.
constexpr int kLoadingPriorityHigh = 4;
constexpr int kLoadingPriorityLow = 0;

// This and the two holders below are made on first use, so the static setters can be called before
// any race screen exists, and what they set carries over from one screen to the next.
engine::Ref<GameScene>& Current() {
    static engine::Ref<GameScene> current;
    return current;
}
GameScene::RaceDressing& Dressing() {
    static GameScene::RaceDressing dressing;
    return dressing;
}
bool& AIRides() {
    static bool aiRides = false;
    return aiRides;
}

// Zero offsets make the rectangle fill its anchors exactly: {0.2, 0.1} to {0.8, 0.13} covers 60%
// of the parent's width and 3% of its height.
RectTransform& Child(GameObject& parent, const std::string& name, const Vector2& anchorMin,
                     const Vector2& anchorMax) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

// The top overlay is asked when it exists; otherwise the popup's own state decides.
bool InternetPopupShowing() {
    if (const TopScene* top = TopScene::Instance()) {
        return top->IsInternetPopupEnable();
    }
    return InternetPopup::IsShowing();
}

void ShowMrec(bool show) {
    if (QuenloSDK::MediationManager* ads = QuenloSDK::MediationManager::TryGetInstance()) {
        ads->ShowMrec(show);
    }
}

}  // namespace

GameScene* GameScene::Instance() {
    return Current().get();
}

// Read at the moment a level is built, so it applies from the next LoadMap and leaves a level
// already standing as it is.
void GameScene::SetRaceDressing(RaceDressing dressing) {
    Dressing() = std::move(dressing);
}

void GameScene::SetAIRidesPlayer(bool aiRides) {
    AIRides() = aiRides;
}

bool GameScene::AIRidesPlayer() {
    return AIRides();
}

void GameScene::Awake() {
    ZebController::Awake();
    if (GameObject* countdown = gameCountdown.get()) {
        countdown->SetActive(false);
    }
    Current() = *this;
    _duration = Constants::TimeLoading;
    if (GameObject* lines = speedLine.get()) {
        lines->SetActive(false);
    }
    if (engine::Slider* bar = slider.get()) {
        // The slider's parent is the whole loading panel, so switching it shows or hides the
        // background together with the bar.
        bar->transform().parent()->gameObject().SetActive(true);
    }
    // The listener is filed under this object, and OnDestroy must remove it, or the event would
    // call into a destroyed screen.
    VOXA::VOXAEvents::OnCompetitorStarted.AddListener(
        this, [this](VOXA::Competitor& competitor) { OnCompetitorStarted(competitor); });
    _listening = true;
}

void GameScene::OnDestroy() {
    if (_listening) {
        VOXA::VOXAEvents::OnCompetitorStarted.RemoveListener(this);
        _listening = false;
    }
    // A newer race screen may have taken the place in its own Awake, so it is cleared only when it
    // still belongs to this one.
    if (Current().get() == this) {
        Current().Reset();
    }
}

// The switch is read when a competitor starts, so a change made during loading still counts for
// the coming race.
void GameScene::OnCompetitorStarted(VOXA::Competitor& competitor) {
    if (AIRides()) {
        VOXA::RaceStage::HandPlayerToAI(competitor);
    }
}

// The pointer form of any_cast gives null for any other type instead of throwing. The old level is
// then dropped, so a screen opened without a level cannot race the previous one again; it logs and
// waits for StartSelectedLevel.
void GameScene::OnSet(const std::any& data) {
    if (const auto* level = std::any_cast<Data::Model::Level>(&data)) {
        _curLevel = *level;
    } else {
        _curLevel.reset();
    }
    StartRace();
}

void GameScene::StartRace() {
    if (!_curLevel || _curLevel->Prefab.empty()) {
        engine::Log::Error("GameScene: no level to race; the race screen waits for one");
        return;
    }
    ShowLoading([this] { LoadMap(); }, nullptr, true);
}

void GameScene::StartSelectedLevel(const Data::Model::Level& level) {
    _curLevel = level;
    StartRace();
}

// Puts the bar at zero and starts BarRoutine, which calls onLoad part way, onCompleted at the end,
// and the countdown only if startRace is true. Either callback may be empty.
void GameScene::ShowLoading(std::function<void()> onLoad, std::function<void()> onCompleted,
                            bool startRace) {
    // Two bars would add to the same _elapsedTime and move the same slider, so a second request is
    // refused and its callbacks never run.
    if (_bar.isRunning()) {
        engine::Log::Warning("GameScene: a loading bar is running already; the request is refused");
        return;
    }
    if (GameObject* countdown = gameCountdown.get(); countdown && countdown->activeSelf()) {
        countdown->SetActive(false);
    }
    if (engine::Image* background = bg.get()) {
        if (const DataManager* data = DataManager::Instance()) {
            if (const std::string picture = data->GetBgLoading(); !picture.empty()) {
                background->SetSprite(picture);
            }
        }
    }
    if (engine::Slider* bar = slider.get()) {
        bar->SetValueWithoutNotify(0.0f);
        bar->transform().parent()->gameObject().SetActive(true);
    }
    ShowMrec(true);
    // A race over the no-internet popup waits, frozen, until the popup lets go.
    if (!InternetPopupShowing()) {
        engine::Time::SetTimeScale(1.0f);
    }
    _elapsedTime = 0.0f;
    _bar = StartCoroutine(BarRoutine(std::move(onLoad), std::move(onCompleted), startRace));
}

// Fills the bar over _duration, one frame at a time. With a duration of 4 seconds and 3 elapsed,
// the slider stands at 0.75; once that share exceeds kLoadAt, onLoad runs inside that frame and
// the bar does not move until it returns.
engine::Routine GameScene::BarRoutine(std::function<void()> onLoad,
                                      std::function<void()> onCompleted, bool startRace) {
    bool first = true;
    while (true) {
        // The first pass only waits for the next frame, so the time of the frame that started the
        // bar is not counted.
        if (!first) {
            _elapsedTime += engine::Time::deltaTime();
            const float value = _elapsedTime / _duration;
            if (engine::Slider* bar = slider.get()) {
                bar->SetValueWithoutNotify(value);
            }
            // Tested before the exit check below, so a long frame that passes both this mark and
            // the end in one step still loads the level before the bar closes.
            if (value > kLoadAt) {
                ShowMrec(false);
                if (onLoad) {
                    const std::function<void()> load = std::move(onLoad);
                    // The state of a moved-from function is unspecified, so it is emptied
                    // explicitly; this is what keeps the load to a single run while later frames
                    // keep coming through here.
                    onLoad = nullptr;
                    load();
                }
            }
        }
        first = false;
        if (_elapsedTime < _duration) {
            co_await engine::NextFrame{};
            continue;
        }
        break;
    }
    if (engine::Slider* bar = slider.get()) {
        bar->transform().parent()->gameObject().SetActive(false);
    }
    // Called with the panel already hidden and before the countdown, so it can still prepare the
    // race.
    if (onCompleted) {
        onCompleted();
    }
    GameObject* countdown = gameCountdown.get();
    if (startRace) {
        // The countdown object is switched on before the race is told to show it, so it is active
        // when the request arrives.
        if (countdown != nullptr) {
            countdown->SetActive(true);
        }
        if (VOXA::RaceManager* race = VOXA::RaceManager::Instance()) {
            race->ShowCountdown();
        }
    } else if (countdown != nullptr) {
        countdown->SetActive(false);
    }
    engine::Log::Info("Loading completed");
}

void GameScene::ActiveSpeedLine(bool isShow) {
    if (GameObject* lines = speedLine.get()) {
        lines->SetActive(isShow);
    }
}

// Swaps the level in one go: tear down the old race, destroy its track, build the new level, dress
// it, then initialize the race on it. The order matters, since the race works on the track's
// objects and must let go of the old ones before they vanish and receive the new ones complete.
void GameScene::LoadMap() {
    VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    if (race != nullptr && race->Initialized() && _currentLevelGO) {
        // A race still set up on the level about to go would run on a track that is gone.
        engine::Log::Warning("GameScene: the race on the previous level is torn down first");
        race->DeInitializeRace();
    }
    if (GameObject* previous = _currentLevelGO.get()) {
        // Destroyed at once and not at the end of the frame, so the old track is gone before the
        // new one is created further down in this same call.
        engine::DestroyImmediate(*previous);
        _currentLevelGO.Reset();
    }
    if (!_curLevel || _curLevel->Prefab.empty()) {
        engine::Log::Error("GameScene: no level to load");
        return;
    }
    engine::AudioListener::SetVolume(0.0f);
    // Started ahead of the load, so the volume comes back even when the level cannot be built and
    // the method returns early.
    StartCoroutine(RestoreSound());
    engine::Application::SetBackgroundLoadingPriority(kLoadingPriorityHigh);
    // The racing bikes the spawner makes the racers from.
    VOXA::HeadlessRace::RegisterHeadlessVehicles();
    std::string error;
    // The level goes under the scene's root, beside the controller, and so is removed with the
    // race screen. A controller without a parent holds the level itself.
    GameObject* root = transform().parent() ? &transform().parent()->gameObject() : &gameObject();
    const MadeLevel made = MakeLevelObject(_curLevel->Prefab, {}, *root, true, error);
    // Lowered before the result is looked at, so a failed load does not leave the priority raised.
    engine::Application::SetBackgroundLoadingPriority(kLoadingPriorityLow);
    if (made.level == nullptr) {
        engine::Log::Error("GameScene: the level \"" + _curLevel->Prefab +
                           "\" could not be loaded: " + error);
        return;
    }
    _currentLevelGO = *made.level;
    // Position and scale are reset relative to the root, so the level sits at the root's origin
    // whatever its source held.
    made.level->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    made.level->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A level that names no material, or one that does not load, leaves the current sky in place.
    if (const auto* data = made.level->GetComponent<LevelData>(); data && !data->material.empty()) {
        if (auto sky = engine::Resources::Load<engine::Material>(data->material)) {
            engine::RenderSettings::current().skybox = sky;
        }
    }
    // Runs before InitializeRace, so whatever the callback adds to the level is there when the
    // race is set up.
    if (Dressing()) {
        Dressing()(*this, *made.level);
    }
    const std::shared_ptr<VOXA::RaceSession> session = VOXA::VOXACore::runtimeData.SelectedSession;
    // The built track takes the definition chosen for the session, and has to have it before the
    // race is initialized with both.
    if (made.track != nullptr && session) {
        made.track->definition = session->track;
    }
    if (race != nullptr) {
        race->InitializeRace(session, made.track);
    }
    // The trigger is added only until the player has completed the brake step. As a child of the
    // level it is destroyed with it, so loading the level again does not pile up triggers.
    if (_curLevel->LevelIndex == kBrakeLessonLevelIndex &&
        !UserInfo::Instance().IsTutorialCompleted(TutorialStepEnum::BrakeButton)) {
        if (const GameObject* trigger = engine::Resources::LoadTemplate(kTutorialCollider)) {
            engine::Instantiate(*trigger, &made.level->transform());
        }
    }
}

// Waits one second and turns the sound up again, which hides the noise of a level being set up.
engine::Routine GameScene::RestoreSound() {
    co_await engine::WaitSeconds{1.0f};
    engine::AudioListener::SetVolume(1.0f);
}

void GameScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    bg = remap.Remap(bg);
    slider = remap.Remap(slider);
    speedLine = remap.Remap(speedLine);
    gameCountdown = remap.Remap(gameCountdown);
}

// Creates the race scene in dependency order: managers, input and pause, race screens, countdown,
// then the loading canvas, with the controller last because it refers to the objects before it.
void GameScene::BuildScene() {
    GameObject& root = GameObject::Create(kSceneName);
    root.AddComponent<ZebRoot>();
    // The race scene's managers live and end with the race screen.
    GameObject& managers = GameObject::Create("RaceManager");
    managers.transform().SetParent(&root.transform(), false);
    VOXA::RaceStage::AddManagers(managers);
    // The player's input and the race's pause, there before the racers are spawned: the spawner
    // binds the player's bike to them. The start-up's persistent input manager serves when
    // there is one.
    GameObject& input = GameObject::Create("PlayerInput");
    input.transform().SetParent(&root.transform(), false);
    if (VOXA::InputManager::Instance() == nullptr) {
        input.AddComponent<VOXA::InputManager>();
    }
    input.AddComponent<VOXA::PlayerVehicleInput>();
    input.AddComponent<VOXA::PauseManager>();
    // The kit's race screens and the race-finish hook that opens the result popup.
    GameObject& screens = GameObject::Create("Race Screens");
    screens.transform().SetParent(&root.transform(), false);
    screens.AddComponent<VOXA::UIManager>();
    screens.AddComponent<VOXA::ModalWindowManager>();
    screens.AddComponent<VOXA::RaceUIScreenManager>();
    GameObject& countdown = GameObject::Create("CountdownSequence");
    countdown.transform().SetParent(&root.transform(), false);
    VOXA::RaceStage::AddCountdown(countdown);

    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.transform().SetParent(&root.transform(), false);
    canvasObject.AddComponent<RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Over the race's own screens.
    canvas.SetSortingOrder(50);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.matchWidthOrHeight = 1.0f;

    // Created before the loading panel under the same canvas, so the panel is drawn over the speed
    // lines while it is shown.
    RectTransform& lines = Child(canvasObject, "SpeedLine", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& linesImage = lines.gameObject().AddComponent<engine::Image>();
    linesImage.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.08f});
    // The image spans the whole screen and would otherwise catch the touches meant for the
    // controls under it.
    linesImage.SetRaycastTarget(false);

    RectTransform& panel = Child(canvasObject, "LoadingPanel", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& background = panel.gameObject().AddComponent<engine::Image>();
    background.SetColor(engine::Color{0.06f, 0.07f, 0.1f, 1.0f});
    RectTransform& barRect = Child(panel.gameObject(), "Slider", {0.2f, 0.1f}, {0.8f, 0.13f});
    auto& track = barRect.gameObject().AddComponent<engine::Image>();
    track.SetColor(engine::Color{0.2f, 0.22f, 0.28f, 1.0f});
    RectTransform& fillArea = Child(barRect.gameObject(), "Fill Area", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Starts with no width, its left and right anchors both at 0; the slider widens it as the
    // value grows.
    RectTransform& fill = Child(fillArea.gameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f});
    fill.gameObject().AddComponent<engine::Image>().SetColor(
        engine::Color{1.0f, 0.76f, 0.2f, 1.0f});
    auto& bar = barRect.gameObject().AddComponent<engine::Slider>();
    bar.SetFillRect(&fill);
    // The bar only reports progress, so the player cannot drag it.
    bar.SetInteractable(false);

    GameObject& controllerObject = GameObject::Create("Controller");
    // Awake hides the countdown and the speed lines and shows the panel through the references set
    // below, so the object is kept inactive until they are all in place.
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&root.transform(), false);
    auto& screen = controllerObject.AddComponent<GameScene>();
    screen.bg = background;
    screen.slider = bar;
    screen.speedLine = lines.gameObject();
    screen.gameCountdown = countdown;
    controllerObject.SetActive(true);
}

// Only the builder is stored here; the objects are made anew each time the scene is opened.
void GameScene::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
