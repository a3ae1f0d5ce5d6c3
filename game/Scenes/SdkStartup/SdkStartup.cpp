/*
 * Creates the game's long-lived service objects once per run and, if asked, starts the static data
 * load. Start sets the run flag first, then settles how the local ads and consent behave, and only
 * after that creates the managers. The load comes last, and its task is held outside Start so that
 * it outlives the call.
 */
#include "game/Scenes/SdkStartup/SdkStartup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "game/Data/SheetAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/QuenloSDK/Scripts/Banner.h"
#include "game/QuenloSDK/Scripts/CheckQC.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/ConsentManager.h"
#include "game/QuenloSDK/Scripts/Interstitials.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/Mrec.h"
#include "game/QuenloSDK/Scripts/Rewarded.h"
#include "game/QuenloSDK/Scripts/SDKManager.h"
#include "game/QuenloSDK/Scripts/SdkServices.h"
#include "game/Scenes/AdsBreakPopup/AdsBreakPopup.h"
#include "game/Scenes/SdkStartup/ServiceOverlay.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/Manager/InternetWatchdog.h"
#include "game/Scripts/Notification/NotificationManager.h"

namespace SdkStartup {
namespace {

// Also used below for its address, which is the same for the whole run, as the owner given to the
// load's notification callback.
bool& Ran() {
    static bool ran = false;
    return ran;
}

engine::Task<>& DataLoad() {
    static engine::Task<> load;
    return load;
}

engine::GameObject& Persistent(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object;
}

// An existing data manager means neither a new load nor the callback that puts the session back.
void LoadStaticData() {
    if (DataManager::Instance() != nullptr) {
        return;
    }
    DataManager& data = Persistent("DataManager").AddComponent<DataManager>();
    // Until the game's own race launch chooses a session, the race on screen keeps its own:
    // the data load's default selection is put back.
    auto previous = std::make_shared<std::shared_ptr<VOXA::RaceSession>>(
        VOXA::VOXACore::runtimeData.SelectedSession);
    static constexpr int kTag = 7;
    // Subscribed before LoadData is called, so even a load that completes at once is caught. The
    // captured pointer holds the session selected before the load.
    NotificationCenter::Instance().Add(
        NT::LoadDataCompleted, NotificationCenter::UpdateDelegator::Bind(&Ran(), kTag, [previous] {
            VOXA::VOXACore::runtimeData.SelectedSession = *previous;
        }));
    DataLoad() = data.LoadData();
}

}  // namespace

bool Started() {
    return Ran();
}

// Clears the flag and drops the load's task; the objects Start created are not destroyed here.
void ResetForTests() {
    Ran() = false;
    DataLoad() = {};
}

void Start(const Options& options) {
    if (Ran()) {
        return;
    }
    // Set before any work, so a call to Start made by something created below returns at once
    // instead of building everything twice.
    Ran() = true;
    using namespace QuenloSDK;
    SdkServices& services = SdkServices::Get();
    // The cast gives null when another kind of mediation is installed, and the option then changes
    // nothing for it; the consent cast below works the same way.
    if (auto* ads = dynamic_cast<engine::services::LocalAdsMediation*>(services.mediation.get())) {
        ads->SetPlayerCanClose(options.interactive);
    }
    if (auto* consent = dynamic_cast<engine::services::LocalConsent*>(services.consent.get())) {
        consent->SetDialogPresent(options.interactive);
    }
    if (options.interactive) {
        ServiceOverlay::Build();
    }
    // A scene already registered under this path keeps its builder.
    if (!engine::SceneManager::HasScene(ScenePath::AdsBreakPopup)) {
        RegisterAdsBreakPopupScene();
    }
    // A manager something already made (an event sent before start-up) is kept.
    if (CloudServicesManager::TryGetInstance() == nullptr) {
        Persistent("CloudServicesManager").AddComponent<CloudServicesManager>();
    }
    if (SDKManager::TryGetInstance() == nullptr) {
        Persistent("SDKManager").AddComponent<SDKManager>();
    }
    if (MediationManager::TryGetInstance() == nullptr) {
        // The four formats go on before the manager, so they are already on the object when it is
        // added.
        engine::GameObject& ads = Persistent("MediationManager");
        ads.AddComponent<Interstitials>();
        ads.AddComponent<Rewarded>();
        ads.AddComponent<Banner>();
        ads.AddComponent<Mrec>();
        ads.AddComponent<MediationManager>();
    }
    engine::GameObject& gate = Persistent("CheckQC");
    gate.AddComponent<ConsentManager>();
    gate.AddComponent<CheckQC>();
    Persistent("NotificationManager").AddComponent<NotificationManager>();
    // Called for its effect: asking for the instance brings the watchdog up, and the result is not
    // needed.
    InternetWatchdog::Instance();
    if (options.initAnalyticsReceiver) {
        Analytics::AnalyticManager::Instance().InitReceiver();
    }
    // Left until the managers and the receiver are up, so they exist before the load can complete.
    if (options.loadStaticData) {
        LoadStaticData();
    }
}

}  // namespace SdkStartup
