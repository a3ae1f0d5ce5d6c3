/*
 * Holds back the start of the ads until remote configuration has answered and the consent flow has
 * called back. Awake seeds the stored switch and subscribes; the first fetch result, good or bad,
 * leads through CheckQCState to the consent manager, whose callback reads the switch and picks a
 * branch.
 */
#include "game/QuenloSDK/Scripts/CheckQC.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/QuenloSDK/Scripts/AppOpenAdManager.h"
#include "game/QuenloSDK/Scripts/CloudServicesManager.h"
#include "game/QuenloSDK/Scripts/ConsentManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/QuenloSDK/Scripts/QN_Data.h"
#include "game/QuenloSDK/Scripts/QN_Utils.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace QuenloSDK {

bool CheckQC::CheckUniqueKey(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void CheckQC::SetUniqueKey(std::string_view key) {
    engine::PlayerPrefs::SetInt(key, 1);
}

void CheckQC::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;
    // The default is written once per preference store, guarded by its own key. Later launches
    // skip it, so a value copied from the server in an earlier run is not overwritten by
    // _isEnableQC.
    if (!CheckUniqueKey("remote_check_qc")) {
        engine::PlayerPrefs::SetInt("hien_qc", QN_Utils::BoolToInt(_isEnableQC));
        SetUniqueKey("remote_check_qc");
    }
    engine::Ref<CheckQC> self(this);
    _fetchedToken = CloudServicesManager::OnRemoteConfigFetched.Add([self](bool result) {
        if (CheckQC* me = self.get()) {
            me->OnRemoteConfigFetched(result);
        }
    });
    _isAndroidPlatform = true;
}

void CheckQC::OnDestroy() {
    CloudServicesManager::OnRemoteConfigFetched.Remove(_fetchedToken);
}

void CheckQC::OnRemoteConfigFetched(bool result) {
    CloudServicesManager::OnRemoteConfigFetched.Remove(_fetchedToken);
    // One start-up can raise the event twice: false when the first fetch fails, then true when the
    // second succeeds. Only the first result counts, so the ads are not started twice.
    if (_ran) {
        return;
    }
    _ran = true;
    QN_Utils::Log(std::string("Check QC: remote config fetched ") + (result ? "true" : "false"));
    CheckQCState();
}

void CheckQC::CheckQCState() {
    ConsentManager* consent = ConsentManager::Instance.get();
    if (consent == nullptr) {
        consent = &gameObject().AddComponent<ConsentManager>();
    }
    engine::Ref<CheckQC> self(this);
    // The switch is read inside the callback, after consent, not when the flow begins. The last
    // two arguments freeze and restore scaled time around the form.
    consent->InitConsent(
        [self] {
            CheckQC* me = self.get();
            if (me == nullptr) {
                return;
            }
            if (me->CheckCondition()) {
                if (MediationManager* mediation = MediationManager::Instance()) {
                    mediation->Init();
                }
                AppOpenAdManager::Instance().Init();
                QN_Utils::Log("Check QC Done, value t");
            } else {
                NotificationCenter::Instance().Post("InitCompleted");
                QN_Utils::Log("Check QC Done, value f");
            }
        },
        [] { engine::Time::SetTimeScale(0.0f); }, [] { engine::Time::SetTimeScale(1.0f); });
}

bool CheckQC::CheckCondition() const {
    return _isAndroidPlatform ? QN_Data::GetBoolData("hien_qc") : true;
}

}  // namespace QuenloSDK
