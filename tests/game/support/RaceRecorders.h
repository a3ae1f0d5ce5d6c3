#pragma once
// Recording stand-ins for what the race core calls outside itself: the game's services (the
// analytics hub, the SDK's level events, the game-flow service, the tutorial popup, the
// profile's tutorial records, the message bus: VOXA::GameServices) and the managers of later
// subsystems (camera, the vehicle package). Each keeps the calls it got as short text lines in
// order, so a test compares them with a list.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/RouteCamera.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"

namespace game_test {

class RecordingAnalytics final : public VOXA::IAnalyticManager {
public:
    std::vector<std::string> metrics;
    void SendMessage(std::string_view metricName) override { metrics.emplace_back(metricName); }
    void HitCheckpoint(int levelIndex, int checkpointIndex) override {
        SendMessage("lv" + std::to_string(levelIndex) + "_cp_" + std::to_string(checkpointIndex));
    }
};

class RecordingSDK final : public VOXA::ISDKManager {
public:
    std::vector<int> startedLevels;
    void PushStartLevelAnalytics(int level) override { startedLevels.push_back(level); }
};

class FakeGameFlow final : public VOXA::IGameService {
public:
    // The selected level's index; none when no level is selected.
    std::optional<int> level;
    void SelectLevel(int levelIndex) { level = levelIndex; }
    std::optional<int> levelSelectedIndex() const override { return level; }
    void ShowAdInter() override {}
};

class RecordingPopups final : public VOXA::IZebSceneManager {
public:
    struct Opened {
        std::string scene;
        TutorialStepEnum step;
        float alpha;
    };
    std::vector<Opened> opened;
    void PopUp(const std::string& sceneName, TutorialStepEnum step, float alpha) override {
        opened.push_back({sceneName, step, alpha});
    }
};

class FakeProfile final : public VOXA::IUserInfo {
public:
    std::set<TutorialStepEnum> completed;
    bool IsTutorialCompleted(TutorialStepEnum step) const override {
        return completed.contains(step);
    }
    std::optional<int> CurrentBikeMaxSpeed() const override { return std::nullopt; }
};

class RecordingBus final : public VOXA::INotificationCenter {
public:
    // "Subject" or "Subject{key=value,...}" for the keys the race core posts.
    std::vector<std::string> posts;
    void Post(const std::string& subject) override { posts.push_back(subject); }
    void Post(const std::string& subject, const VOXA::BusPayload& data) override {
        std::string text = subject + "{";
        bool first = true;
        for (const char* key : {"type", "show", "toggle"}) {
            const auto entry = std::find_if(data.begin(), data.end(),
                                            [&](const auto& item) { return item.first == key; });
            if (entry == data.end()) {
                continue;
            }
            const VOXA::BusValue& value = entry->second;
            text +=
                std::string(first ? "" : ",") + key + "=" +
                (std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "true" : "false")
                                                     : std::to_string(std::get<int>(value)));
            first = false;
        }
        posts.push_back(text + "}");
    }
    int Count(const std::string& post) const {
        int count = 0;
        for (const std::string& entry : posts) {
            count += entry == post ? 1 : 0;
        }
        return count;
    }
};

// The race camera as the race core drives it: Attach() puts a real camera manager (with a route
// of trackside cameras registered) into the world; from then on every change of its target and
// the route cameras' state after every race-state change are written down.
class RecordingCamera final {
public:
    std::vector<std::string> targets;
    std::vector<bool> routeCameras;

    RecordingCamera() = default;
    RecordingCamera(const RecordingCamera&) = delete;
    RecordingCamera& operator=(const RecordingCamera&) = delete;
    ~RecordingCamera() {
        VOXA::VOXAEvents::OnCameraTargetChanged.RemoveListener(this);
        VOXA::VOXAEvents::OnRaceStateChanged.RemoveListener(this);
    }

    VOXA::CameraManager& Attach() {
        auto& made =
            engine::GameObject::Create("CameraManager").AddComponent<VOXA::CameraManager>();
        made.settings = std::make_shared<VOXA::CameraSettings>();
        engine::GameObject& routeObject = engine::GameObject::Create("Route [Camera]");
        engine::GameObject& trackside = engine::GameObject::Create("Trackside");
        trackside.transform().SetParent(&routeObject.transform());
        trackside.AddComponent<engine::VirtualCamera>();
        trackside.AddComponent<VOXA::RouteCamera>();
        auto& route = routeObject.AddComponent<VOXA::CameraRoute>();
        made.SetRouteCameras(&route);
        manager = made;
        VOXA::VOXAEvents::OnCameraTargetChanged.AddListener(this, [this](engine::Transform* t) {
            const std::string name = t ? t->gameObject().name() : std::string("none");
            // The manager's own first look at the focused racer repeats the target it has.
            if (targets.empty() || targets.back() != name) {
                targets.push_back(name);
            }
        });
        VOXA::VOXAEvents::OnRaceStateChanged.AddListener(this, [this](VOXA::RaceState) {
            const VOXA::CameraManager* camera = manager.get();
            routeCameras.push_back(camera != nullptr && camera->RouteCamerasEnabled());
        });
        return made;
    }

    engine::Ref<VOXA::CameraManager> manager;
};

}  // namespace game_test
