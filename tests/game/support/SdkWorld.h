#pragma once
// A running engine for the SDK and service tests: the persistent data folder and the preference
// store in the world's temporary folder, the engine's local services made afresh there (with
// settings the test may change first), every SDK static and the game's hubs back to their start,
// the connectivity probe and the platform reachability scripted, and all of it cleared again at
// the end.
//   SdkWorld w;                                   // house ads load in 0.5 s, analytics ready
//   w.settings.adsFailLoads = true; w.MakeServices();
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Reachability.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scenes/SdkStartup/SdkStartup.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Core/GameService.h"
#include "game/Scripts/Manager/InternetPopup.h"
#include "game/Scripts/Manager/InternetUtils.h"
#include "game/Scripts/User/UserInfo.h"
#include "support/TestWorld.h"

namespace testing_support {

class SdkWorld {
public:
    SdkWorld() {
        engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
        engine::Application::SetPersistentDataPath(world.dataFolder());
        engine::PlayerPrefs::UseFolder(world.dataFolder());
        Clear();
        settings.adsLoadSeconds = 0.5;
        settings.adsAutoCloseSeconds = 4.0;
        settings.probeUrl = "http://127.0.0.1:9/unused";
        MakeServices();
        engine::services::Reachability::SetSource([this] {
            return reachable ? engine::services::NetworkReachability::ReachableViaLocalAreaNetwork
                             : engine::services::NetworkReachability::NotReachable;
        });
        InternetUtils::SetProbeForTests([this] {
            ++probes;
            return online;
        });
    }
    ~SdkWorld() {
        engine::MainThread::DiscardPending();
        engine::services::Reachability::SetSource(nullptr);
        InternetUtils::SetProbeForTests(nullptr);
        Clear();
        QuenloSDK::SdkServices::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::ResetToDefaults();
    }
    SdkWorld(const SdkWorld&) = delete;
    SdkWorld& operator=(const SdkWorld&) = delete;

    // The local services again, with `settings`, keeping their files in the data folder.
    void MakeServices() {
        QuenloSDK::SdkServices::Install(
            QuenloSDK::SdkServices::MakeLocal(settings, world.dataFolder()));
    }
    QuenloSDK::SdkServices& services() { return QuenloSDK::SdkServices::Get(); }
    engine::services::LocalAdsMediation& ads() {
        return dynamic_cast<engine::services::LocalAdsMediation&>(*services().mediation);
    }
    engine::services::LocalConsent& consent() {
        return dynamic_cast<engine::services::LocalConsent&>(*services().consent);
    }

    void Step(int frames = 1, double seconds = 1.0 / 60.0) { world.Step(frames, seconds); }
    // Frames until the predicate holds, waiting a little real time between them for answers
    // that come from a service's thread; false after about two seconds.
    template <class Predicate>
    bool StepUntil(Predicate&& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool UntilReady() {
        return StepUntil([] { return QuenloSDK::CloudServicesManager::IsReady; });
    }
    void StepSeconds(double seconds, double frame = 1.0 / 60.0) {
        world.Step(static_cast<int>(seconds / frame + 0.5), frame);
    }

    // Every line of the event log, in order.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> lines;
        const auto text = engine::ReadFile(world.dataFolder() / QuenloSDK::SdkServices::kEventFile);
        if (!text) {
            return lines;
        }
        std::size_t start = 0;
        while (start < text->size()) {
            const std::size_t end = text->find('\n', start);
            lines.push_back(nlohmann::json::parse(text->substr(start, end - start)));
            start = end == std::string::npos ? text->size() : end + 1;
        }
        return lines;
    }
    // The event names of one service ("analytics", "attribution"), in order.
    std::vector<std::string> EventNames(const std::string& service) const {
        std::vector<std::string> names;
        for (const auto& line : Events()) {
            if (line["service"] == service) {
                names.push_back(line["event"].get<std::string>());
            }
        }
        return names;
    }

    TestWorld world;
    engine::services::ServiceSettings settings;
    bool reachable = true;
    bool online = true;
    int probes = 0;

private:
    static void Clear() {
        QuenloSDK::CloudServicesManager::ResetStatics();
        QuenloSDK::MediationManager::ResetStatics();
        QuenloSDK::SDKManager::ResetForTests();
        Analytics::AnalyticManager::ResetForTests();
        GameService::ResetForTests();
        GameService::SetToast(nullptr);
        InternetPopup::SetView(nullptr);
        SdkStartup::ResetForTests();
        UserInfo::ResetForTests();
    }
};

}  // namespace testing_support
