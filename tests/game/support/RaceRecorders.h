#pragma once
// Recording stand-ins for what the race core calls outside itself: the game's services (the
// analytics hub, the SDK's level events, the game-flow service, the tutorial popup, the
// profile's tutorial records, the message bus) and the managers of later subsystems (input
// modes, camera, audio, the vehicle package). Each keeps the calls it got as short text lines in
// order, so a test compares them with a list.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Data/Model/Level.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCoreHooks.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceGameServices.h"
#include "game/Scenes/TutorialPopup/TutorialPopupData.h"
#include "game/Scripts/Common/NotificationData.h"

namespace game_test {

class RecordingAnalytics final : public VOXA::IAnalyticsHub {
public:
    std::vector<std::string> metrics;
    void SendMessage(std::string_view metricName) override { metrics.emplace_back(metricName); }
    void HitCheckpoint(int levelIndex, int checkpointIndex) override {
        SendMessage("lv" + std::to_string(levelIndex) + "_cp_" + std::to_string(checkpointIndex));
    }
};

class RecordingSDK final : public VOXA::ISDKLevelEvents {
public:
    std::vector<int> startedLevels;
    void PushStartLevelAnalytics(int level) override { startedLevels.push_back(level); }
};

class FakeGameFlow final : public VOXA::IGameFlowService {
public:
    std::optional<Data::Model::Level> level;
    void SelectLevel(int levelIndex) {
        level.emplace();
        level->LevelIndex = levelIndex;
    }
    const Data::Model::Level* levelSelected() const override { return level ? &*level : nullptr; }
};

class RecordingPopups final : public VOXA::ITutorialPopups {
public:
    struct Opened {
        std::string scene;
        TutorialStepEnum step;
        float alpha;
    };
    std::vector<Opened> opened;
    void PopUp(const std::string& sceneName, const TutorialPopupData& data, float alpha) override {
        opened.push_back({sceneName, data.step, alpha});
    }
};

class FakeProfile final : public VOXA::IProfileTutorials {
public:
    std::set<TutorialStepEnum> completed;
    bool IsTutorialCompleted(TutorialStepEnum step) const override {
        return completed.contains(step);
    }
};

class RecordingBus final : public VOXA::IMessageBus {
public:
    // "Subject" or "Subject{key=value,...}" for the keys the race core posts.
    std::vector<std::string> posts;
    void Post(const std::string& subject) override { posts.push_back(subject); }
    void Post(const std::string& subject, const NotificationData& data) override {
        std::string text = subject + "{";
        bool first = true;
        for (const char* key : {"type", "show", "toggle"}) {
            if (!data.Has(key)) {
                continue;
            }
            const NotificationValue& value = data.At(key);
            text += std::string(first ? "" : ",") + key + "=" +
                    (value.IsBool() ? (value.AsBool() ? "true" : "false")
                                    : std::to_string(value.RawValue()));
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

class RecordingCamera final : public VOXA::IRaceCameraManager {
public:
    std::vector<std::string> targets;
    std::vector<bool> routeCameras;
    void SetTarget(engine::Transform& target) override {
        targets.push_back(target.gameObject().name());
    }
    void ToggleRouteCameras(bool on) override { routeCameras.push_back(on); }
};

class RecordingAudio final : public VOXA::IRaceAudioManager {
public:
    std::vector<std::string> sounds;  // "name@group"
    std::vector<bool> pauses;
    void PlaySound(const std::string& soundName, VOXA::AudioGroup group) override {
        sounds.push_back(soundName + "@" + std::to_string(static_cast<int>(group)));
    }
    void SetAudioPaused(bool paused) override { pauses.push_back(paused); }
};

class RecordingVehicles final : public VOXA::IRaceVehicleHooks {
public:
    std::vector<std::string> calls;  // "ghosted:Bot_1:on", "collision:Player:off", ...
    void SetGhosted(engine::GameObject& vehicle, bool on) override {
        calls.push_back("ghosted:" + vehicle.name() + (on ? ":on" : ":off"));
    }
    void SetCollision(engine::GameObject& vehicle, bool on) override {
        calls.push_back("collision:" + vehicle.name() + (on ? ":on" : ":off"));
    }
    bool Has(const std::string& call) const {
        for (const std::string& entry : calls) {
            if (entry == call) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace game_test
